// Takes the single-copy lock the way the program takes it, says how it went
// ("taken", "held" or "unavailable") and keeps it for a while, or until its
// standard input is closed, then ends as the program ends:
//   lockprobe PATH MILLISECONDS|until-closed
// Tests start several, at once or one after another, as copies of the
// program would start.
#include "desktop/copylock.h"

#include <QByteArray>
#include <QFile>

#include <chrono>
#include <cstdio>
#include <thread>

int main(int argc, char *argv[])
{
    if (argc != 3)
        return 2;
    CopyLock lock(QFile::decodeName(argv[1]));
    const CopyLock::Outcome outcome = lock.take();
    std::puts(outcome == CopyLock::Outcome::Taken               ? "taken"
              : outcome == CopyLock::Outcome::HeldByRunningCopy ? "held"
                                                                : "unavailable");
    std::fflush(stdout);
    if (QByteArray(argv[2]) == "until-closed") {
        while (std::getchar() != EOF) {}
    } else {
        std::this_thread::sleep_for(std::chrono::milliseconds(QByteArray(argv[2]).toULong()));
    }
    return 0;
}
