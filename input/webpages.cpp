/*
 * Maps each WebPage to an https address on the brand's site host and opens addresses through the
 * desktop. Any address that is not a valid http or https address with a host is refused.
 */
#include "input/webpages.h"

#include "content/brand.h"
#include "lifecycle/desktop.h"

#include <QUrl>

QString PageKey(WebPage page)
{
    switch (page) {
    case WebPage::HomePage:
        return QStringLiteral("home-page");
    case WebPage::HelpPage:
        return QStringLiteral("help-web-page");
    case WebPage::DownloadPage:
        return QStringLiteral("download-web-page");
    case WebPage::DonatePage:
        return QStringLiteral("donate");
    case WebPage::CoBrandPage:
        return QStringLiteral("co-brand");
    case WebPage::FullyBrandedPage:
        return QStringLiteral("fully-branded");
    case WebPage::SoftwaresPage:
        return QStringLiteral("lorvanesoftwares");
    }
    // Reached only for a value outside the enum; the address then ends in page= with nothing after
    // it.
    return {};
}

QString SiteBaseAddress()
{
    // https: the refer-a-friend request carries names and e-mail addresses.
    return u"https://"_qs + QString::fromUtf16(Brand::SiteHost);
}

QString PageAddress(WebPage page)
{
    // For example, HomePage gives the base address followed by /kemaris/ssd.php?page=home-page.
    return SiteBaseAddress() + u"/kemaris/ssd.php?page="_qs + PageKey(page);
}

void OpenWebPage(WebPage page)
{
    OpenWebAddress(PageAddress(page));
}

void OpenWebAddress(const QString &address)
{
    QUrl url(address, QUrl::TolerantMode);
    if (address.startsWith(u"www."_qs, Qt::CaseInsensitive))
        url = QUrl::fromUserInput(address);
    const QString scheme = url.scheme().toLower();
    if (!url.isValid() || (scheme != u"http"_qs && scheme != u"https"_qs) || url.host().isEmpty())
        return;
    Desktop::current().openAddress(url);
}
