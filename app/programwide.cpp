#include "app/programwide.h"

#include "content/brand.h"
#include "content/project.h"
#include "forms/formkit.h"
#include "forms/programstyle.h"

#include <QApplication>
#include <QPixmapCache>
#include <QStyle>

void SetProgramWideSettings()
{
    QApplication::setApplicationName(Brand::ApplicationTitle);
    QApplication::setStyle(new ProgramStyle(QApplication::style()->name()));
    QApplication::setWindowIcon(ProgramIcon());
    QApplication::setDesktopFileName(Project::ApplicationId);
    // The program ends through its exit screen, not when a window closes.
    QApplication::setQuitOnLastWindowClosed(false);
    // The menu bars stay in their windows. A desktop's global menu takes only
    // pull-down menus: Donate, a command on the bar itself, would be lost.
    QApplication::setAttribute(Qt::AA_DontUseNativeMenuBar);
    // The style keeps pictures of scroll bars and lists in the pixmap cache
    // under keys that name each window's palette, which no later window
    // shares, and Qt 6.4 keeps every key it was given even once its picture
    // is dropped: each Get sign and Back would add some 8 KB for good. The
    // few small pictures are drawn afresh instead.
    QPixmapCache::setCacheLimit(0);
}
