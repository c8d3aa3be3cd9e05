/*
 * AddSiteMenus fills a menu bar with a Help menu of four entries and two separators, then adds
 * Donate and mkmoney directly to the bar. Each entry opens a web page or the About window, and
 * each item gets the name given to Named. All captions are translated in the SiteMenus context
 * except updateCaption, which is used as passed.
 */
#include "forms/sitemenus.h"

#include "desktop/webpages.h"
#include "forms/aboutwindow.h"
#include "forms/formkit.h"

#include <QCoreApplication>
#include <QMenuBar>

namespace {

QString text(const char *source)
{
    // QT_TRANSLATE_NOOP only marks strings for extraction, so the lookup happens here, and its
    // context must stay "SiteMenus" to match.
    return QCoreApplication::translate("SiteMenus", source);
}

} // namespace

void AddSiteMenus(QMenuBar *bar, const QString &updateCaption, const char *separator1, const char *separator2)
{
    QMenu *mnuHelp = Named(bar->addMenu(text(QT_TRANSLATE_NOOP("SiteMenus", "&Help"))), "mnuHelp");
    Named(mnuHelp->addAction(text(QT_TRANSLATE_NOOP("SiteMenus", "&Online Help")),
                             [] { OpenWebPage(WebPage::HelpPage); }),
          "mnuOnline");
    Named(mnuHelp->addAction(text(QT_TRANSLATE_NOOP("SiteMenus", "&Visit Us Online")),
                             [] { OpenWebPage(WebPage::HomePage); }),
          "mnuVisit");
    // The separators' names come from the caller, since the two windows name them differently.
    Named(mnuHelp->addSeparator(), separator1);
    Named(mnuHelp->addAction(updateCaption, [] { OpenWebPage(WebPage::DownloadPage); }), "mnuUpdate");
    Named(mnuHelp->addSeparator(), separator2);
    Named(mnuHelp->addAction(text(QT_TRANSLATE_NOOP("SiteMenus", "&About Software")), [] { ShowAbout(); }), "mnuAbout");

    Named(bar->addAction(text(QT_TRANSLATE_NOOP("SiteMenus", "&Donate")), [] { OpenWebPage(WebPage::DonatePage); }),
          "mnuDonate");
    // Never available to the user.
    QAction *mkmoney = Named(bar->addAction(text(QT_TRANSLATE_NOOP("SiteMenus", "Make Money &Online")),
                                            [] { OpenWebPage(WebPage::FullyBrandedPage); }),
                             "mkmoney");
    mkmoney->setEnabled(false);
}
