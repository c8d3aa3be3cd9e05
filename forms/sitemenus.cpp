#include "forms/sitemenus.h"

#include "desktop/webpages.h"
#include "forms/aboutwindow.h"
#include "forms/formkit.h"

#include <QMenuBar>

using namespace Qt::Literals::StringLiterals;

void SiteMenus::addSiteMenus(QMenuBar *bar, const QString &updateCaption, const char *separator1,
                             const char *separator2)
{
    mnuHelp = Named(bar->addMenu(u"&Help"_s), "mnuHelp");
    mnuOnline = Named(mnuHelp->addAction(u"&Online Help"_s, [] { OpenWebPage(WebPage::HelpPage); }), "mnuOnline");
    mnuVisit = Named(mnuHelp->addAction(u"&Visit Us Online"_s, [] { OpenWebPage(WebPage::HomePage); }), "mnuVisit");
    Named(mnuHelp->addSeparator(), separator1);
    mnuUpdate = Named(mnuHelp->addAction(updateCaption, [] { OpenWebPage(WebPage::DownloadPage); }), "mnuUpdate");
    Named(mnuHelp->addSeparator(), separator2);
    mnuAbout = Named(mnuHelp->addAction(u"&About Software"_s, [] { ShowAbout(); }), "mnuAbout");

    mnuDonate = Named(bar->addAction(u"&Donate"_s, [] { OpenWebPage(WebPage::DonatePage); }), "mnuDonate");
    // Never available to the user.
    mkmoney = Named(bar->addAction(u"Make Money &Online"_s, [] { OpenWebPage(WebPage::FullyBrandedPage); }), "mkmoney");
    mkmoney->setEnabled(false);
}
