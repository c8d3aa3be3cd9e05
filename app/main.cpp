#include "content/brand.h"
#include "content/project.h"
#include "desktop/desktop.h"
#include "forms/fontstandins.h"
#include "forms/formkit.h"
#include "forms/programstyle.h"
#include "lifecycle/startup.h"

#include <QApplication>
#include <QDBusConnection>
#include <QStyle>
#include <QThread>

#include <system_error>
#include <thread>

namespace {

// Runs the work on a thread of its own, or here and now when no thread can
// be started.
std::jthread OnAnotherThread(void (*work)())
{
    try {
        return std::jthread(work);
    } catch (const std::system_error &) {
        work();
        return {};
    }
}

} // namespace

int main(int argc, char *argv[])
{
    // Qt takes the first thread that uses it for its main one: this one is
    // made known before any other starts.
    QThread::currentThread();
    // The lock's folder, when the user has no runtime folder, is named after
    // the application.
    QApplication::setApplicationName(Brand::ApplicationTitle);
    // Taking the single-copy lock (a disk sync), reading the system's font
    // configuration and finding the stand-ins of missing font families take
    // milliseconds that the first window would wait for; they are done on
    // another core while Qt starts. (Font configuration is safe to use from
    // several threads.) StartUp finds the lock taken, or tries again.
    std::jthread aheadOfQt = OnAnotherThread([] {
        TakeSingleCopyLock();
        ReadFontConfiguration();
    });
    QApplication app(argc, argv);
    if (aheadOfQt.joinable())
        aheadOfQt.join();
    // The menu bar asks the session bus whether a global menu is there, and
    // the accessibility bridge asks it for the assistive tools' bus. The
    // connection (socket, authentication, greeting) is made on another thread
    // while this one takes the lock and builds the first window, instead of
    // being waited for there; the thread is joined when main returns.
    // Connected from another thread, the bus hands on what it receives at
    // once instead of from the first turn of the event loop. What it hands
    // to objects of this thread still waits for the event loop; the only
    // such object, the global menu's, is registered before the desktop is
    // told of it.
    const std::jthread sessionBus = OnAnotherThread([] { QDBusConnection::sessionBus(); });
    QApplication::setStyle(new ProgramStyle(QApplication::style()->name()));
    QApplication::setWindowIcon(ProgramIcon());
    QApplication::setDesktopFileName(Project::ApplicationId);
    // The program ends through its exit screen, not when a window closes.
    QApplication::setQuitOnLastWindowClosed(false);

    QtDesktop desktop;
    Desktop::install(&desktop);
    if (!StartUp() || desktop.ended())
        return desktop.exitCode();
    return QApplication::exec();
}
