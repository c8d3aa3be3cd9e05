// Takes a lock the way the program takes its single-copy lock, says how it
// went ("taken", "held" or "unavailable") and keeps it for a while:
//   lockprobe PATH MILLISECONDS
// Tests start several at once to see that exactly one wins.
#include "desktop/lockfiles.h"

#include <QCoreApplication>
#include <QLockFile>
#include <QThread>

#include <cstdio>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    if (argc != 3)
        return 2;
    QLockFile lock(QString::fromLocal8Bit(argv[1]));
    const LockOutcome outcome = TakeLock(lock);
    std::puts(outcome == LockOutcome::Taken               ? "taken"
              : outcome == LockOutcome::HeldByLiveProcess ? "held"
                                                          : "unavailable");
    std::fflush(stdout);
    QThread::msleep(QByteArray(argv[2]).toULong());
    return 0;
}
