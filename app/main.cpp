#include "commandline.h"
#include "content/project.h"
#include "desktop/desktop.h"
#include "forms/formkit.h"
#include "forms/programstyle.h"
#include "lifecycle/startup.h"

#include <QApplication>
#include <QDBusConnection>
#include <QPixmapCache>
#include <QStyle>

#include <optional>
#include <thread>

int main(int argc, char *argv[])
{
    if (const int status = AnswerInformationOptions(argc, argv); status >= 0)
        return status;
    std::jthread aheadOfQt = StartAheadOfQt();
    std::optional<DisplayGuard> displayGuard(std::in_place);
    QApplication app(argc, argv);
    displayGuard.reset();
    if (aheadOfQt.joinable())
        aheadOfQt.join();
    if (const int status = CheckRemainingOptions(); status != 0)
        return status;
    // The accessibility bridge asks the session bus for the assistive tools'
    // bus when the first window is built. The connection (socket,
    // authentication, greeting) is made on another thread meanwhile, instead
    // of being waited for there; the thread is joined when main returns.
    // Connected from another thread, the bus hands on what it receives at
    // once instead of from the first turn of the event loop. What it hands
    // to objects of this thread still waits for the event loop; the program
    // registers none.
    const std::jthread sessionBus = OnAnotherThread([] { QDBusConnection::sessionBus(); });
    QApplication::setStyle(new ProgramStyle(QApplication::style()->name()));
    QApplication::setWindowIcon(ProgramIcon());
    QApplication::setDesktopFileName(Project::ApplicationId);
    // The program ends through its exit screen, not when a window closes.
    QApplication::setQuitOnLastWindowClosed(false);
    // The style keeps pictures of scroll bars and lists in the pixmap cache
    // under keys that name each window's palette, which no later window
    // shares, and Qt 6.4 keeps every key it was given even once its picture
    // is dropped: each Get sign and Back would add some 8 KB for good. The
    // few small pictures are drawn afresh instead.
    QPixmapCache::setCacheLimit(0);

    QtDesktop desktop;
    Desktop::install(&desktop);
    if (!StartUp() || desktop.ended())
        return desktop.exitCode();
    return QApplication::exec();
}
