#pragma once

class QLockFile;

enum class LockOutcome {
    Taken,             // this process holds the lock now
    HeldByLiveProcess, // a running process on this host holds it
    Unavailable,       // the path cannot be made a lock (no folder, no room, not a file)
};

// Takes a lock without waiting. Only a lock that a live process on this host
// holds is respected: one left behind by a crash or a power cut (naming a
// process that has gone, written on another host, empty, unreadable, or an
// empty folder in its place) is taken over. Age alone never makes a lock
// stale, since the program may run for weeks. A lock this object already
// holds is taken.
LockOutcome TakeLock(QLockFile &lock);
