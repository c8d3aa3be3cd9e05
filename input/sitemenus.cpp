/*
 * Adds the Help menu and two top-level bar items to a window's menu bar. Each item opens a site
 * page through OpenWebPage, except About, which opens the modal About dialog. The created menu and
 * actions are kept in members.
 */
#include "input/sitemenus.h"

#include "input/frmabout.h"
#include "input/webpages.h"

#include <QMenuBar>

namespace {
QAction *named(QAction *action, const char *name)
{
    action->setObjectName(QLatin1String(name));
    return action;
}
} // namespace

// The caller names the two separators, for example mnuHelp1 and mnuHelp2 in the personal-details
// window.
void SiteMenus::addSiteMenus(QMenuBar *bar, const QString &updateCaption, const char *separator1,
                             const char *separator2)
{
    mnuHelp = bar->addMenu(QStringLiteral("&Help"));
    mnuHelp->setObjectName(QStringLiteral("mnuHelp"));
    mnuOnline = named(mnuHelp->addAction(QStringLiteral("&Online Help"), [] { OpenWebPage(WebPage::HelpPage); }),
                      "mnuOnline");
    mnuVisit = named(mnuHelp->addAction(QStringLiteral("&Visit Us Online"), [] { OpenWebPage(WebPage::HomePage); }),
                     "mnuVisit");
    named(mnuHelp->addSeparator(), separator1);
    mnuUpdate = named(mnuHelp->addAction(updateCaption, [] { OpenWebPage(WebPage::DownloadPage); }), "mnuUpdate");
    named(mnuHelp->addSeparator(), separator2);
    mnuAbout = named(mnuHelp->addAction(QStringLiteral("&About Software"), [] { ShowAbout(); }), "mnuAbout");

    // Added straight to the bar, Donate acts when clicked instead of opening a menu.
    mnuDonate = named(bar->addAction(QStringLiteral("&Donate"), [] { OpenWebPage(WebPage::DonatePage); }),
                      "mnuDonate");
    // Never available to the user.
    mkmoney = named(bar->addAction(QStringLiteral("Make Money &Online"), [] { OpenWebPage(WebPage::FullyBrandedPage); }),
                    "mkmoney");
    mkmoney->setEnabled(false);
}
