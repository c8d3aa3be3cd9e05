#pragma once

#include <QString>

// The claim of a running copy of the program: a lock that the kernel holds
// on a file for this process and drops the moment the process ends, however
// it ends. No process ID or host name is written or read, so a lock left by
// a copy that crashed, was killed, or had the same process ID as this one
// (a fresh PID namespace gives every start the same) never stops a start;
// only a copy that is running does.
//
// Nothing at the path is followed or opened in a way that can block: a
// symbolic link, a named pipe or an empty folder there is not ours (only a
// regular file is ever made) and is cleared away; a lock file made
// unreadable is made readable again. The file is marked sticky, so that
// cleaners of the runtime folder leave it alone while the copy runs, and it
// is removed at the end only while it is still this copy's own.
//
// On Windows the lock is a named mutex of the user's session instead
// ("Local\\" and the path, its backslashes written as slashes), made and
// opened in one step; the system closes it with its process however the
// process ends, so nothing is left behind and no file or folder is needed.
class CopyLock {
public:
    enum class Outcome {
        Taken,             // this process holds the lock now (also when it already did)
        HeldByRunningCopy, // another running process holds it
        Unavailable,       // the path cannot be made a lock (no folder, a folder with files in it, no room)
    };

    explicit CopyLock(QString path);
    ~CopyLock();
    CopyLock(const CopyLock &) = delete;
    CopyLock &operator=(const CopyLock &) = delete;

    QString path() const { return m_path; }
    Outcome take();
    bool isHeld() const { return m_held >= 0; }
    // Lets go of the lock, removing the file if it is still the one locked.
    void release();

private:
    QString m_path;
    qintptr m_held = -1; // the locked file's descriptor; on Windows the mutex's handle
};
