#pragma once

#include <QString>

// Access to the prose and artwork compiled into the program.
namespace Content {

// Resource path of a text file under content/text, e.g. TextPath(u"geb-deity").
QString TextPath(QStringView stem);
// The text of a compiled-in text file, without a trailing line break an
// editor may have added. Empty when there is no such file.
QString ReadText(QStringView stem);

QString PortraitPath(QStringView stem);
QString IconPath();

// The maker's note about its other programs on the exit screen.
QString ExitPromoText();

} // namespace Content
