#pragma once

#include <QString>
#include <QUrl>

// The pages of the maker's web site: one script told apart by its page key.
enum class WebPage { HomePage, HelpPage, DownloadPage, DonatePage, CoBrandPage, FullyBrandedPage, SoftwaresPage };

QString PageKey(WebPage page);
// "https://" and the maker's host, without a trailing slash.
QString SiteBaseAddress();
// SiteBaseAddress, the script's path and "?page=" with the page's key.
QString PageAddress(WebPage page);

// Opens the page in the user's browser.
void OpenWebPage(WebPage page);
// Hands a web address (http or https; "www." taken as a web host) to the
// user's browser unchanged; anything else is not opened. Whether the
// browser could open it is not looked at.
void OpenWebAddress(const QString &address);
// The web address as a browser receives it (percent-encoded); an empty one
// for anything but a web address.
QUrl WebAddress(const QString &address);
