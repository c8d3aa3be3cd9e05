/*
 * Builds the addresses of the site's pages and hands them, or any web address given, to the
 * desktop's browser. A page becomes a key, the key joins the site's base address in one query, and
 * every address passes WebAddress's check before it is opened.
 */
#include "desktop/webpages.h"

#include "content/brand.h"
#include "desktop/desktop.h"

#include <QUrl>

using namespace Qt::Literals::StringLiterals;

QString PageKey(WebPage page)
{
    switch (page) {
    case WebPage::HomePage:
        return u"home-page"_s;
    case WebPage::HelpPage:
        return u"help-web-page"_s;
    case WebPage::DownloadPage:
        return u"download-web-page"_s;
    case WebPage::DonatePage:
        return u"donate"_s;
    case WebPage::CoBrandPage:
        return u"co-brand"_s;
    case WebPage::FullyBrandedPage:
        return u"fully-branded"_s;
    case WebPage::SoftwaresPage:
        return u"lorvanesoftwares"_s;
    }
    // Reached only for a value outside the enumeration, giving an empty key.
    return {};
}

QString SiteBaseAddress()
{
    // https: the refer-a-friend request carries names and e-mail addresses.
    return u"https://"_s + Brand::SiteHost;
}

QString PageAddress(WebPage page)
{
    return SiteBaseAddress() + u"/kemaris/ssd.php?page="_s + PageKey(page);
}

void OpenWebPage(WebPage page)
{
    OpenWebAddress(PageAddress(page));
}

QUrl WebAddress(const QString &address)
{
    QUrl url = address.startsWith(u"www."_s, Qt::CaseInsensitive) ? QUrl::fromUserInput(address)
                                                                  : QUrl(address, QUrl::TolerantMode);
    const QString scheme = url.scheme().toLower();
    // Anything but an http or https address with a host yields an empty address, which
    // OpenWebAddress then leaves unopened.
    if (!url.isValid() || (scheme != u"http"_s && scheme != u"https"_s) || url.host().isEmpty())
        return {};
    return url;
}

void OpenWebAddress(const QString &address)
{
    if (const QUrl url = WebAddress(address); !url.isEmpty())
        Desktop::current().openAddress(url);
}
