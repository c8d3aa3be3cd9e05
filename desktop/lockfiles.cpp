#include "desktop/lockfiles.h"

#include <QDir>
#include <QFileInfo>
#include <QLockFile>
#include <QSysInfo>

using namespace Qt::Literals::StringLiterals;

namespace {

// Whether the lock file names a process of this host. QLockFile has already
// taken over one whose process is gone; when such a lock is still in place,
// its process runs, or holds the file open (which stops any take-over).
bool namesProcessOfThisHost(const QLockFile &lock)
{
    qint64 pid = 0;
    QString host;
    QString application;
    if (!lock.getLockInfo(&pid, &host, &application))
        return false; // empty, cut short, or not a lock file at all
    return pid > 0 && (host.isEmpty() || host == QSysInfo::machineHostName());
}

bool isFolder(const QString &path)
{
    const QFileInfo info(path);
    return info.isDir() && !info.isSymLink();
}

} // namespace

LockOutcome TakeLock(QLockFile &lock)
{
    // QLockFile would find its own lock held, by this process.
    if (lock.isLocked())
        return LockOutcome::Taken;
    lock.setStaleLockTime(0);
    if (lock.tryLock(0))
        return LockOutcome::Taken;
    if (lock.error() != QLockFile::LockFailedError)
        return LockOutcome::Unavailable;

    const QString path = lock.fileName();
    {
        // Two processes that find the same broken lock must not both take
        // it over: only the one that holds this guard clears it. QLockFile
        // guards its own take-overs with the same file.
        QLockFile guard(path + u".rmlock"_s);
        if (!guard.tryLock(0))
            return LockOutcome::HeldByLiveProcess;
        if (!namesProcessOfThisHost(lock)) {
            // Removal fails while any process holds the file open and locked,
            // as a copy that is just writing its lock does.
            if (isFolder(path))
                QDir().rmdir(path); // only an empty one: a folder's contents are not ours
            else
                lock.removeStaleLockFile();
        }
        if (lock.tryLock(0))
            return LockOutcome::Taken;
    }
    if (lock.error() != QLockFile::LockFailedError || isFolder(path))
        return LockOutcome::Unavailable;
    return LockOutcome::HeldByLiveProcess;
}
