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

namespace {
QUrl webAddress(const QString &address)
{
    if (address.startsWith(u"www."_s, Qt::CaseInsensitive))
        return QUrl::fromUserInput(address);
    return QUrl(address, QUrl::TolerantMode);
}
} // namespace

qsizetype WebAddressLength(const QString &address)
{
    return webAddress(address).toEncoded().size();
}

bool OpenWebAddress(const QString &address)
{
    const QUrl url = webAddress(address);
    const QString scheme = url.scheme().toLower();
    if (!url.isValid() || (scheme != u"http"_s && scheme != u"https"_s) || url.host().isEmpty())
        return false;
    Desktop &desktop = Desktop::current();
    if (url.toEncoded().size() > MaxWebAddressLength) {
        desktop.message(nullptr, OpenFailure::TooLong, Desktop::Icon::Critical);
        return false;
    }
    if (!desktop.openAddress(url)) {
        desktop.message(nullptr, OpenFailure::NoBrowser, Desktop::Icon::Critical);
        return false;
    }
    return true;
}
