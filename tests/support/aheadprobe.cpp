// Starts as the program starts, up to its application object, takes the
// single-copy lock and prints whether it is held and where it is:
//   aheadprobe
// The work done ahead of Qt runs to its end first, and its thread is kept
// until the application object is made. Had that work made Qt take its
// thread for the main one (a lock already there is read through a QFile),
// Qt says so on standard error: "not created in the main() thread".
#include "desktop/copylock.h"
#include "lifecycle/startup.h"

#include <QCoreApplication>

#include <atomic>
#include <chrono>
#include <cstdio>

namespace {

std::atomic<bool> workDone{false};
std::atomic<bool> applicationMade{false};

void workThenStay()
{
    WorkAheadOfQt();
    workDone = true;
    // Kept alive across the application object's making, as the program's
    // thread often is; not forever, should no thread have been started.
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!applicationMade && std::chrono::steady_clock::now() < giveUp)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

} // namespace

int main(int argc, char *argv[])
{
    std::jthread ahead = StartAheadOfQt(workThenStay);
    while (!workDone)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    QCoreApplication app(argc, argv);
    applicationMade = true;
    if (ahead.joinable())
        ahead.join();
    CopyLock &lock = SingleCopyLock();
    lock.take();
    std::printf("%s %s\n", lock.isHeld() ? "held" : "not held", qPrintable(lock.path()));
    return 0;
}
