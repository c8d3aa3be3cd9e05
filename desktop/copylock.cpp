#include "desktop/copylock.h"

#include <QFile>

#include <utility>

#ifdef Q_OS_WIN
#include <windows.h>
#else
#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

CopyLock::CopyLock(QString path) : m_path(std::move(path)) {}

CopyLock::~CopyLock()
{
    release();
}

#ifdef Q_OS_WIN

using namespace Qt::Literals::StringLiterals;

CopyLock::Outcome CopyLock::take()
{
    if (m_held >= 0)
        return Outcome::Taken;
    QString name = u"Local\\"_s + QString(m_path).replace(u'\\', u'/');
    // Made and opened in one step: of two copies starting at once, exactly
    // one makes it. One made by another user's process in this session
    // cannot be opened (access denied): it is taken as a running copy's.
    HANDLE mutex = CreateMutexW(nullptr, FALSE, reinterpret_cast<const wchar_t *>(name.utf16()));
    const DWORD error = GetLastError();
    if (!mutex)
        return error == ERROR_ACCESS_DENIED ? Outcome::HeldByRunningCopy : Outcome::Unavailable;
    if (error == ERROR_ALREADY_EXISTS) {
        CloseHandle(mutex);
        return Outcome::HeldByRunningCopy;
    }
    m_held = reinterpret_cast<qintptr>(mutex);
    return Outcome::Taken;
}

void CopyLock::release()
{
    if (m_held < 0)
        return;
    CloseHandle(reinterpret_cast<HANDLE>(m_held));
    m_held = -1;
}

#else

namespace {

bool sameFile(const struct stat &a, const struct stat &b)
{
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// Clears away what stands at the path and is not a regular file. A folder
// goes only when it is empty: what is in it is not ours.
bool clearAway(const QByteArray &path, const struct stat &what)
{
    if (S_ISDIR(what.st_mode))
        return ::rmdir(path.constData()) == 0 || errno == ENOENT;
    return ::unlink(path.constData()) == 0 || errno == ENOENT;
}

// Copies starting at the same moment take turns at the lock's folder while
// each clears and takes: one clearing away a link or a pipe it saw could
// otherwise remove the file another has just made and locked, and both
// would run. The turn is a lock on the folder itself, held for the moments
// that taking lasts, and released when the turn ends; a folder that some
// other program keeps locked for a second is gone on without.
class FolderTurn {
public:
    explicit FolderTurn(const QByteArray &path)
    {
        const qsizetype slash = path.lastIndexOf('/');
        const QByteArray folder = slash < 0 ? QByteArray(".") : slash == 0 ? QByteArray("/") : path.left(slash);
        m_fd = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_NONBLOCK | O_CLOEXEC);
        for (int tries = 0; m_fd >= 0 && tries < 200; ++tries) {
            if (::flock(m_fd, LOCK_EX | LOCK_NB) == 0)
                return;
            ::usleep(5000);
        }
    }
    FolderTurn(const FolderTurn &) = delete;
    FolderTurn &operator=(const FolderTurn &) = delete;
    ~FolderTurn()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }

private:
    int m_fd = -1;
};

} // namespace

CopyLock::Outcome CopyLock::take()
{
    if (m_held >= 0)
        return Outcome::Taken;
    const QByteArray path = QFile::encodeName(m_path);
    const FolderTurn turn(path);
    // Another process may change what is at the path at any moment (a copy
    // that ends removes its file): each round looks afresh, and a few are
    // more than any such change needs.
    for (int round = 0; round < 8; ++round) {
        struct stat there = {};
        if (::lstat(path.constData(), &there) == 0 && !S_ISREG(there.st_mode)) {
            if (!clearAway(path, there))
                return Outcome::Unavailable;
            continue;
        }
        // Read access is all a lock needs: a file left read-only takes it.
        // O_NOFOLLOW and O_NONBLOCK: a link or a pipe put there since the
        // look above is neither followed nor waited on.
        const int fd = ::open(path.constData(), O_RDONLY | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0600);
        if (fd < 0) {
            if (errno == EACCES) {
                // Unreadable: made readable again (it is the user's own), or
                // when it is not theirs to change, cleared away.
                if (::chmod(path.constData(), S_IRUSR | S_IWUSR) != 0 && ::unlink(path.constData()) != 0)
                    return Outcome::Unavailable;
                continue;
            }
            if (errno == ELOOP || errno == EISDIR || errno == ENXIO)
                continue; // changed since the look above
            return Outcome::Unavailable;
        }
        struct stat opened = {};
        if (::fstat(fd, &opened) != 0 || !S_ISREG(opened.st_mode)) {
            ::close(fd);
            continue;
        }
        if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
            const int error = errno;
            ::close(fd);
            return error == EWOULDBLOCK ? Outcome::HeldByRunningCopy : Outcome::Unavailable;
        }
        // The lock counts only on the file that is at the path now: one
        // removed meanwhile by a copy that was ending is locked in vain.
        struct stat now = {};
        if (::lstat(path.constData(), &now) != 0 || !sameFile(now, opened)) {
            ::close(fd);
            continue;
        }
        // Sticky: the runtime folder's cleaners leave it in place however
        // long the program runs (a file of another user's stays as it is).
        ::fchmod(fd, S_ISVTX | S_IRUSR | S_IWUSR);
        m_held = fd;
        return Outcome::Taken;
    }
    return Outcome::Unavailable;
}

void CopyLock::release()
{
    if (m_held < 0)
        return;
    // Removed while still locked, and only when it is ours: a file that has
    // been replaced meanwhile belongs to whoever made it.
    struct stat mine = {};
    struct stat there = {};
    const QByteArray path = QFile::encodeName(m_path);
    if (::fstat(static_cast<int>(m_held), &mine) == 0 && ::lstat(path.constData(), &there) == 0 &&
        sameFile(mine, there))
        ::unlink(path.constData());
    ::close(static_cast<int>(m_held));
    m_held = -1;
}

#endif
