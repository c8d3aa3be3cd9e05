// Takes the single-copy claim the way the program takes it, says how it
// went ("taken", "held" or "unavailable") and keeps it for a while, or until
// its standard input is closed, then ends as the program ends:
//   lockprobe NAME PATH MILLISECONDS|until-closed
// NAME is the claim's name, PATH the lock file's; an empty NAME takes the
// lock file alone, as the program does where it cannot have the claim.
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
    if (argc != 4)
        return 2;
    CopyLock lock(QString::fromUtf8(argv[1]), QFile::decodeName(argv[2]));
    const CopyLock::Outcome outcome = lock.take();
    std::puts(outcome == CopyLock::Outcome::Taken               ? "taken"
              : outcome == CopyLock::Outcome::HeldByRunningCopy ? "held"
                                                                : "unavailable");
    std::fflush(stdout);
    if (QByteArray(argv[3]) == "until-closed") {
        while (std::getchar() != EOF) {}
    } else {
        std::this_thread::sleep_for(std::chrono::milliseconds(QByteArray(argv[3]).toULong()));
    }
    return 0;
}
