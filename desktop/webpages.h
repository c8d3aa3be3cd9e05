#pragma once

#include <QString>

// The pages of the maker's web site: one script told apart by its page key.
enum class WebPage { HomePage, HelpPage, DownloadPage, DonatePage, CoBrandPage, FullyBrandedPage, SoftwaresPage };

QString PageKey(WebPage page);
// "https://" and the maker's host, without a trailing slash.
QString SiteBaseAddress();
// SiteBaseAddress, the script's path and "?page=" with the page's key.
QString PageAddress(WebPage page);

// Opens the page in the user's browser; reports nothing.
void OpenWebPage(WebPage page);
// Hands a web address (http or https; "www." taken as a web host) to the
// user's browser unchanged. Anything else is not opened. Reports nothing.
void OpenWebAddress(const QString &address);
