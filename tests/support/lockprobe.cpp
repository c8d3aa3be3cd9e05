// Takes the single-copy claim the way the program takes it, says how it
// went ("taken", "held" or "unavailable") and keeps it for a while, or until
// its standard input is closed, then ends as the program ends:
//   lockprobe NAME PATH MILLISECONDS|until-closed
// NAME is the claim's name, PATH the lock file's; an empty NAME takes the
// lock file alone, an empty PATH the claim alone. While it holds the claim
// it runs an event loop, as the program does, in which it answers the
// copies that look at the claim. Tests start several, at once or one after
// another, as copies of the program would start.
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
    if (argc != 4)
        return 2;
    const QCoreApplication application(argc, argv);
    CopyLock lock(QString::fromUtf8(argv[1]), QFile::decodeName(argv[2]));
    const CopyLock::Outcome outcome = lock.take();
    std::puts(outcome == CopyLock::Outcome::Taken               ? "taken"
              : outcome == CopyLock::Outcome::HeldByRunningCopy ? "held"
                                                                : "unavailable");
    std::fflush(stdout);
    const bool untilClosed = QByteArray(argv[3]) == "until-closed";
#ifdef Q_OS_WIN
    // The claim there is a mutex, which needs no answering.
    if (untilClosed) {
        while (std::getchar() != EOF) {}
    } else {
        std::this_thread::sleep_for(std::chrono::milliseconds(QByteArray(argv[3]).toULong()));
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
        QTimer::singleShot(QByteArray(argv[3]).toInt(), &QCoreApplication::quit);
    }
    return QCoreApplication::exec();
#endif
}
