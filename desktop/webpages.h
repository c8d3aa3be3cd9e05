#pragma once

#include <QString>

// The pages of the maker's web site: one script told apart by its page key.
enum class WebPage { HomePage, HelpPage, DownloadPage, DonatePage, CoBrandPage, FullyBrandedPage, SoftwaresPage };

QString PageKey(WebPage page);
// "https://" and the maker's host, without a trailing slash.
QString SiteBaseAddress();
// SiteBaseAddress, the script's path and "?page=" with the page's key.
QString PageAddress(WebPage page);

// The longest web address (percent-encoded) handed to a browser. Common
// web servers refuse a request line over 8 KiB (Apache's and nginx's
// defaults), and some browsers and the system's limit on one argument stop
// well before the megabytes a person can paste.
inline constexpr qsizetype MaxWebAddressLength = 8000;

// The messages that tell the user a page could not be opened.
namespace OpenFailure {
using namespace Qt::Literals::StringLiterals;
inline const QString NoBrowser = u"The web page could not be opened. Please check that a web browser is installed "
                                 u"and chosen as your default browser."_s;
inline const QString TooLong = u"This web address is too long to be opened in a web browser."_s;
} // namespace OpenFailure

// Opens the page in the user's browser; tells the user when it cannot.
void OpenWebPage(WebPage page);
// Hands a web address (http or https; "www." taken as a web host) to the
// user's browser unchanged; anything else is not opened. When the browser
// cannot be started, or the address is longer than MaxWebAddressLength,
// the user is told (critical icon). True when the address was handed over.
bool OpenWebAddress(const QString &address);
// The length of an address as a browser receives it (percent-encoded).
qsizetype WebAddressLength(const QString &address);
