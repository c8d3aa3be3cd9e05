#pragma once

#include <QString>

#include <memory>

class QSocketNotifier;

// The claim of a running copy of the program, which the system holds for
// the process and drops the moment it ends, however it ends: no process ID
// is written or read, so a claim left by a copy that crashed or was killed
// never stops a start; only a copy that is running does.
//
// On Linux the claim is a local socket in the kernel's abstract namespace,
// named by the claim's name and the user's id: no file operation can remove
// or replace it, and it is the same whatever the runtime or temporary
// folders are. A socket of that name made by another user's process is not
// this user's copy: it never stops a start. A lock file at the path is taken
// as well, where it can be, and a running copy's lock there stops a start
// too: it shows a copy whose socket this one cannot see (the socket's name
// belongs to the network namespace, and a copy in a sandbox without network
// has another) or that could not have the socket (another user's took its
// name, or the system refuses sockets). Nothing at that path is followed or
// opened in a way that can block: a symbolic link, a named pipe or an empty
// folder there is not ours (only a regular file is ever made) and is cleared
// away, as is a file that is also linked elsewhere; a lock file of ours
// made unreadable is made readable again. The lock file is marked sticky,
// so that cleaners of the runtime folder leave it alone while the copy
// runs, and it is removed at the end only while it is still this copy's own.
//
// On Windows the claim is a named mutex of the user's session ("Local\" and
// the claim's name), made and opened in one step; the system closes it with
// its process however the process ends, and the installer looks for it.
class CopyLock {
public:
    enum class Outcome {
        Taken,             // this process holds the claim now (also when it already did)
        HeldByRunningCopy, // another running copy of this user's holds it
        Unavailable,       // no claim can be made (the path cannot be a lock, the system refuses)
    };

    CopyLock(QString name, QString path);
    ~CopyLock();
    CopyLock(const CopyLock &) = delete;
    CopyLock &operator=(const CopyLock &) = delete;

    Outcome take();
    bool isHeld() const { return m_claim >= 0 || m_file >= 0; }
    // Lets go of the claim, removing the lock file if it is still the one locked.
    void release();

private:
    Outcome takeClaim();
    Outcome takeFile();

    QString m_name;
    QString m_path;
    qintptr m_claim = -1; // the listening socket; on Windows the mutex's handle
    qintptr m_file = -1;  // the locked file's descriptor
    // Answers the copies that look at the claim, so that they never pile up.
    std::unique_ptr<QSocketNotifier> m_answer;
};

// The claim of the program's copies: its application id and, on Linux, the
// display server the program shows on, so that one copy runs per user and
// display server.
QString SingleCopyName();
// Where the lock file goes where the claim falls back to one, named for the
// display server: the user's runtime folder as the system makes it
// (/run/user/UID), which every copy of the user finds whatever its
// environment says; where there is none, the runtime folder the environment
// names, or the application's data folder. Unused on Windows.
QString SingleCopyLockPath();
// The claim that keeps a second copy from running, held for the life of
// the first.
CopyLock &SingleCopyLock();

// Linux: the parts the two above are made of, for a copy shown by the Qt
// platform given, on the display its environment (and -display) names,
// with the system's runtime folders in the folder given (/run/user for the
// program); lockprobe takes the claim with them as a copy of the program
// would. DisplayServer names the server the same whichever way it is
// reached: "x11:0" for ":0", "unix:0.0" and "/tmp/.X11-unix/X0";
// "x11:localhost:10" for a server over TCP; "wayland:" and the resolved
// path of the compositor's socket; else the platform's name.
QString DisplayServer(const QString &platform);
QString SingleCopyName(const QString &server);
QString SingleCopyLockPath(const QString &server, const QString &systemRuntimeFolders);
