// Takes the single-copy claim the way the program takes it, says how it
// went ("taken", "held" or "unavailable") and keeps it for a while, or until
// its standard input is closed, then ends as the program ends:
//   lockprobe NAME PATH MILLISECONDS|until-closed
// NAME is the claim's name, PATH the lock file's; an empty NAME takes the
// lock file alone, an empty PATH the claim alone. On Linux, the claim a copy
// of the program would take on Qt's PLATFORM, named from its environment
// (the display, the runtime folder), with the system's runtime folders in
// FOLDERS (/run/user for the program):
//   lockprobe --program PLATFORM FOLDERS MILLISECONDS|until-closed
// and that claim's name and lock file's path, one a line:
//   lockprobe --names PLATFORM FOLDERS
// While it holds the claim it runs an event loop, as the program does, in
// which it answers the copies that look at the claim. Tests start several,
// at once or one after another, as copies of the program would start.
#include "desktop/copylock.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QFile>
#include <QSocketNotifier>
#include <QTimer>

#include <cstdio>

#ifdef Q_OS_WIN
#include <chrono>
#include <thread>
#else
#include <unistd.h>
#endif

int main(int argc, char *argv[])
{
    const QCoreApplication application(argc, argv);
    const QByteArray mode = argc > 1 ? QByteArray(argv[1]) : QByteArray();
    QString name;
    QString path;
    QByteArray hold; // MILLISECONDS or until-closed
    if (argc == 4 && mode != "--names") {
        name = QString::fromUtf8(argv[1]);
        path = QFile::decodeName(argv[2]);
        hold = argv[3];
    } else {
#ifdef Q_OS_WIN
        return 2;
#else
        const bool names = argc == 4 && mode == "--names";
        if (!names && (argc != 5 || mode != "--program"))
            return 2;
        const QString server = DisplayServer(QString::fromUtf8(argv[2]));
        name = SingleCopyName(server);
        path = SingleCopyLockPath(server, QFile::decodeName(argv[3]));
        if (names) {
            std::puts(qPrintable(name));
            std::puts(QFile::encodeName(path).constData());
            return 0;
        }
        hold = argv[4];
#endif
    }
    CopyLock lock(name, path);
    const CopyLock::Outcome outcome = lock.take();
    std::puts(outcome == CopyLock::Outcome::Taken               ? "taken"
              : outcome == CopyLock::Outcome::HeldByRunningCopy ? "held"
                                                                : "unavailable");
    std::fflush(stdout);
    const bool untilClosed = hold == "until-closed";
#ifdef Q_OS_WIN
    // The claim there is a mutex, which needs no answering.
    if (untilClosed) {
        while (std::getchar() != EOF) {}
    } else {
        std::this_thread::sleep_for(std::chrono::milliseconds(hold.toULong()));
    }
    return 0;
#else
    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    if (untilClosed) {
        QObject::connect(&input, &QSocketNotifier::activated, [] {
            char bytes[256];
            if (::read(STDIN_FILENO, bytes, sizeof bytes) <= 0)
                QCoreApplication::quit();
        });
    } else {
        input.setEnabled(false);
        QTimer::singleShot(hold.toInt(), &QCoreApplication::quit);
    }
    return QCoreApplication::exec();
#endif
}
