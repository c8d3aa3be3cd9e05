#pragma once

#include <QString>

class QAction;
class QMenu;
class QMenuBar;

// The Help menu and the two commands on the menu bar that both main windows
// carry: pages of the maker's site and the About window.
class SiteMenus {
protected:
    // The windows differ only in the update entry's caption and in the
    // names of the separators.
    void addSiteMenus(QMenuBar *bar, const QString &updateCaption, const char *separator1, const char *separator2);

private:
    QMenu *mnuHelp = nullptr;
    QAction *mnuOnline = nullptr;
    QAction *mnuVisit = nullptr;
    QAction *mnuUpdate = nullptr;
    QAction *mnuAbout = nullptr;
    QAction *mnuDonate = nullptr;
    QAction *mkmoney = nullptr;
};
