#pragma once

#include <QString>

class QMenuBar;

// Adds the Help menu and the two commands on the menu bar that both main
// windows carry: pages of the maker's site and the About window. The windows
// differ only in the update entry's caption and in the names of the
// separators.
void AddSiteMenus(QMenuBar *bar, const QString &updateCaption, const char *separator1, const char *separator2);
