#pragma once

#include <QString>

// The maker's names and addresses, each written once.
namespace Brand {

inline constexpr char16_t ApplicationTitle[] = u"Kemaris";
inline constexpr char16_t WindowCaption[] = u"Kemaris v2.10";
inline constexpr char16_t MakerName[] = u"Lorvane Softwares";

// Host of the maker's web site; every page and the refer-a-friend request
// are addresses on it.
inline constexpr char16_t SiteHost[] = u"www.lorvanesoftwares.com";
// Domain of the maker's discussion board, named on the slogan and the exit screen.
inline constexpr char16_t BoardDomain[] = u"lorvaneforum.com";

// The two promotion labels of both main windows, which share one place.
inline constexpr char16_t CoBrandCaption[] =
    u"Co-brand this software for your site.  Increase loyalty and traffic to your site. Put your site's name &  "
    u"link here. See \"Help\" for details.Click Here for more info on co-branding.";
inline constexpr char16_t FullBrandCaption[] =
    u"Home Business Opportunity. Start your own Internet business and make money online. Get this software fully "
    u"branded for your website. Click here for more details.";

// The one-line slogan of the top strip of both main windows.
QString Slogan();

} // namespace Brand
