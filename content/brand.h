#pragma once

#include "content/project.h"

#include <QString>

// The maker's names and addresses, each written once.
namespace Brand {
using namespace Qt::Literals::StringLiterals;

inline const QString ApplicationTitle = u"Kemaris"_s;
// The caption of every window: the title and the version.
inline const QString WindowCaption = ApplicationTitle + u" v"_s + Project::Version;
inline const QString MakerName = u"Lorvane Softwares"_s;
// The maker's name in short, as the exit screen's appeals use it.
inline const QString MakerShortName = u"Lorvane"_s;

// Host of the maker's web site; every page and the refer-a-friend request
// are addresses on it.
inline const QString SiteHost = u"www.lorvanesoftwares.com"_s;
// Domain of the maker's discussion board, named on the slogan and the exit screen.
inline const QString BoardDomain = u"lorvaneforum.com"_s;

// The texts below come in the language in use.

// The two promotion labels of both main windows, which share one place.
QString CoBrandCaption();
QString FullBrandCaption();
// The one-line slogan of the top strip of both main windows.
QString Slogan();

} // namespace Brand
