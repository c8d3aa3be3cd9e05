#include "app/programwide.h"

#include "content/brand.h"
#include "content/project.h"
#include "forms/formkit.h"
#include "forms/programstyle.h"

#include <QApplication>
#include <QPixmapCache>
#include <QSettings>
#include <QStandardPaths>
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
#ifndef Q_OS_WIN
    // Qt's own dialogs keep what they remember (the file dialog's history,
    // last folder and column widths) in settings of Qt's, a file of its own
    // among the user's settings. The program's only stored state is its
    // reminder's date: theirs is kept for the session alone, in the user's
    // runtime folder, which the system empties when the session ends. (Qt
    // has no way to keep its dialogs from writing; the program's own
    // settings name their file and are not moved.)
    const QString session = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (!session.isEmpty()) {
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, session);
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, session);
    }
#endif
}
