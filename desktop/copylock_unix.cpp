#include "desktop/copylock.h"

#include "content/project.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QList>
#include <QRegularExpression>
#include <QSocketNotifier>
#include <QStandardPaths>

#include <cerrno>
#include <climits>
#include <cstddef>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

using namespace Qt::Literals::StringLiterals;

namespace {

// The socket's address in the abstract namespace (a name that starts with
// a zero byte), for the claim's name and this user.
struct ClaimAddress {
    sockaddr_un address = {};
    socklen_t length = 0;
};

ClaimAddress claimAddress(const QString &name)
{
    QByteArray bytes = name.toUtf8() + '.' + QByteArray::number(::geteuid());
    ClaimAddress claim;
    claim.address.sun_family = AF_UNIX;
    // A name too long for the address (a display named by a long path) is
    // told apart by its digest.
    if (bytes.size() > qsizetype(sizeof claim.address.sun_path) - 1)
        bytes = QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex();
    std::memcpy(claim.address.sun_path + 1, bytes.constData(), static_cast<std::size_t>(bytes.size()));
    claim.length = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + 1 + bytes.size());
    return claim;
}

int newSocket()
{
    return ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
}

enum class Peer { ThisUser, OtherUser, NotListening, Unknown };

// Who listens on the claim's socket: the kernel names the process that
// made it listen, which no other user can pass for this one.
Peer listenerOf(const ClaimAddress &claim)
{
    const int fd = newSocket();
    if (fd < 0)
        return Peer::Unknown;
    Peer peer = Peer::Unknown;
    if (::connect(fd, reinterpret_cast<const sockaddr *>(&claim.address), claim.length) == 0) {
        ucred credentials = {};
        socklen_t size = sizeof credentials;
        if (::getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &credentials, &size) == 0)
            peer = credentials.uid == ::geteuid() ? Peer::ThisUser : Peer::OtherUser;
    } else if (errno == ECONNREFUSED) {
        peer = Peer::NotListening; // made, not listening yet (or gone meanwhile)
    }
    ::close(fd);
    return peer;
}

bool sameFile(const struct stat &a, const struct stat &b)
{
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// Clears away what stands at the path and is not ours to lock. A folder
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
    if (isHeld())
        return Outcome::Taken;
    const Outcome claim = takeClaim();
    if (claim == Outcome::HeldByRunningCopy)
        return claim;
    // The lock file as well, where a running copy may show that the socket
    // cannot: one whose socket this copy does not see (it runs in another
    // network namespace, to which the socket's name belongs), or one that
    // could not have the socket (another user's program took its name, or
    // the system refuses sockets).
    const Outcome file = takeFile();
    if (file == Outcome::HeldByRunningCopy) {
        release();
        return file;
    }
    return claim == Outcome::Taken ? claim : file;
}

CopyLock::Outcome CopyLock::takeClaim()
{
    if (m_name.isEmpty())
        return Outcome::Unavailable;
    const ClaimAddress claim = claimAddress(m_name);
    // A copy that has just made the socket listens a moment later, and one
    // that ends frees the name: each round looks afresh.
    for (int round = 0; round < 40; ++round) {
        const int fd = newSocket();
        if (fd < 0)
            return Outcome::Unavailable;
        if (::bind(fd, reinterpret_cast<const sockaddr *>(&claim.address), claim.length) == 0) {
            if (::listen(fd, 64) != 0) {
                ::close(fd);
                return Outcome::Unavailable;
            }
            m_claim = fd;
            // Copies that look are let in and sent away at once, so that
            // however many look, the next one is answered too.
            if (QCoreApplication::instance()) {
                m_answer = std::make_unique<QSocketNotifier>(fd, QSocketNotifier::Read);
                QObject::connect(m_answer.get(), &QSocketNotifier::activated, [fd] {
                    for (int visitor; (visitor = ::accept4(fd, nullptr, nullptr, SOCK_CLOEXEC)) >= 0;)
                        ::close(visitor);
                });
            }
            return Outcome::Taken;
        }
        const int error = errno;
        ::close(fd);
        if (error != EADDRINUSE)
            return Outcome::Unavailable;
        switch (listenerOf(claim)) {
        case Peer::ThisUser:
            return Outcome::HeldByRunningCopy;
        case Peer::OtherUser:
            return Outcome::Unavailable; // not this user's copy: the lock file decides
        case Peer::NotListening:
        case Peer::Unknown:
            ::usleep(5000);
            break;
        }
    }
    // Made and never listened on: no copy of the program does that.
    return Outcome::Unavailable;
}

CopyLock::Outcome CopyLock::takeFile()
{
    if (m_path.isEmpty())
        return Outcome::Unavailable;
    const QByteArray path = QFile::encodeName(m_path);
    const FolderTurn turn(path);
    // Another process may change what is at the path at any moment (a copy
    // that ends removes its file): each round looks afresh, and a few are
    // more than any such change needs.
    for (int round = 0; round < 8; ++round) {
        struct stat there = {};
        // Only a regular file that is nowhere else is ours to lock: a file
        // linked in as well (a hard link to someone's notes) keeps its mode.
        if (::lstat(path.constData(), &there) == 0 && (!S_ISREG(there.st_mode) || there.st_nlink > 1)) {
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
        if (::fstat(fd, &opened) != 0 || !S_ISREG(opened.st_mode) || opened.st_nlink > 1) {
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
        m_file = fd;
        return Outcome::Taken;
    }
    return Outcome::Unavailable;
}

void CopyLock::release()
{
    m_answer.reset();
    if (m_claim >= 0) {
        ::close(static_cast<int>(m_claim));
        m_claim = -1;
    }
    if (m_file < 0)
        return;
    // Removed while still locked, and only when it is ours: a file that has
    // been replaced meanwhile belongs to whoever made it.
    struct stat mine = {};
    struct stat there = {};
    const QByteArray path = QFile::encodeName(m_path);
    if (::fstat(static_cast<int>(m_file), &mine) == 0 && ::lstat(path.constData(), &there) == 0 &&
        sameFile(mine, there))
        ::unlink(path.constData());
    ::close(static_cast<int>(m_file));
    m_file = -1;
}

namespace {

// A path as the file system resolves it (the links in it followed), or
// cleaned as it is written where nothing is there.
QString resolved(const QString &path)
{
    const QString canonical = QFileInfo(path).canonicalFilePath();
    return canonical.isEmpty() ? QDir::cleanPath(path) : canonical;
}

// The X display that Qt's X11 platform connects to: its -display option,
// which Qt takes out of the arguments the program sees, else DISPLAY.
QString xDisplay()
{
    QString display = qEnvironmentVariable("DISPLAY");
    QFile commandLine(u"/proc/self/cmdline"_s);
    if (!commandLine.open(QIODevice::ReadOnly))
        return display;
    QList<QByteArray> arguments = commandLine.readAll().split('\0');
    arguments.removeLast(); // after the last argument's end
    for (qsizetype i = 1; i + 1 < arguments.size(); ++i) {
        if (arguments[i] == "-display" || arguments[i] == "--display")
            display = QFile::decodeName(arguments[++i]);
    }
    return display;
}

// One name for the X server that a display reaches, however it is
// spelled, as libxcb reads it: [PROTOCOL/][HOST]:NUMBER[.SCREEN], or the
// path of the server's socket, [unix:]PATH[.SCREEN]. A screen is a part of
// its server. A server reached through its socket on this machine (no
// host, the host "unix", or the protocol "unix") is named by its number,
// as its socket /tmp/.X11-unix/XNUMBER is; one reached over TCP by its host
// and number, "localhost" for the loopback addresses: localhost:N may be
// another machine's server, which ssh forwards, beside a local :N.
QString xServer(const QString &display)
{
    static const QRegularExpression localSocket(u"^/tmp/\\.X11-unix/X(\\d+)$"_s);
    static const QRegularExpression screen(u"\\.\\d+$"_s);
    if (display.startsWith(u'/') || display.startsWith(u"unix:/"_s)) {
        QString path = display.mid(display.indexOf(u'/'));
        if (!QFileInfo::exists(path))
            path.remove(screen);
        path = resolved(path);
        if (const QRegularExpressionMatch local = localSocket.match(path); local.hasMatch())
            return u"x11:"_s + QString::number(local.captured(1).toUInt());
        return u"x11:"_s + path;
    }
    const qsizetype slash = display.lastIndexOf(u'/');
    const QString protocol = slash < 0 ? QString() : display.left(slash);
    const QString hostAndNumber = display.mid(slash + 1);
    const qsizetype colon = hostAndNumber.lastIndexOf(u':');
    bool isNumber = false;
    const uint number = hostAndNumber.mid(colon + 1).remove(screen).toUInt(&isNumber);
    if (colon < 0 || !isNumber)
        return u"x11:"_s + display; // no display libxcb reads: the program shows on none
    QString host = hostAndNumber.left(colon).toLower();
    if (protocol == u"unix"_s || (protocol.isEmpty() && (host.isEmpty() || host == u"unix"_s)))
        return u"x11:"_s + QString::number(number);
    if (host == u"127.0.0.1"_s || host == u"::1"_s || host == u"[::1]"_s)
        host = u"localhost"_s;
    return u"x11:%1:%2"_s.arg(host).arg(number);
}

// The Wayland compositor's socket, as libwayland finds it: WAYLAND_DISPLAY
// (wayland-0 without it) in the runtime folder, unless it is a full path;
// named by the path that the links on the way lead to.
QString waylandServer()
{
    QString socket = qEnvironmentVariable("WAYLAND_DISPLAY", u"wayland-0"_s);
    if (!QDir::isAbsolutePath(socket)) {
        const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
        if (runtime.isEmpty())
            return u"wayland:"_s + socket; // libwayland finds no socket
        socket = runtime + u'/' + socket;
    }
    return u"wayland:"_s + resolved(socket);
}

// The user's runtime folder as the system makes it among the folders given
// (/run/user/UID, made by logind): every copy of the user finds it whatever
// its environment says, and no other user can make one there. A folder there
// that is not the user's, or that others may write in, is not it.
QString systemRuntimeFolder(const QString &folders)
{
    QString folder = folders + u'/' + QString::number(::geteuid());
    struct stat there = {};
    if (::lstat(QFile::encodeName(folder).constData(), &there) != 0 || !S_ISDIR(there.st_mode) ||
        there.st_uid != ::geteuid() || (there.st_mode & (S_IWGRP | S_IWOTH)) != 0)
        return {};
    return folder;
}

// The lock file's name for a display server: the server's name, with "/"
// (and "%") escaped, or its digest where that is too long for a file name.
QString lockFileName(const QString &server)
{
    QString name = u"kemaris."_s + QString(server).replace(u'%', u"%25"_s).replace(u'/', u"%2F"_s) + u".lock"_s;
    if (QFile::encodeName(name).size() <= NAME_MAX)
        return name;
    return u"kemaris."_s +
           QString::fromLatin1(QCryptographicHash::hash(server.toUtf8(), QCryptographicHash::Sha256).toHex()) +
           u".lock"_s;
}

} // namespace

QString DisplayServer(const QString &platform)
{
    // An X display, also where a Wayland session offers one, so that a copy
    // on either platform meets the other; else the Wayland compositor; else
    // the platform (offscreen, a framebuffer...).
    const bool x11 = platform == u"xcb"_s;
    const bool wayland = platform.startsWith(u"wayland"_s);
    if (x11 || wayland) {
        if (const QString display = x11 ? xDisplay() : qEnvironmentVariable("DISPLAY"); !display.isEmpty())
            return xServer(display);
        if (wayland)
            return waylandServer();
    }
    return platform;
}

QString SingleCopyName(const QString &server)
{
    return Project::ApplicationId + u'.' + server;
}

QString SingleCopyLockPath(const QString &server, const QString &systemRuntimeFolders)
{
    QString folder = systemRuntimeFolder(systemRuntimeFolders);
    if (folder.isEmpty()) {
        // Where the system makes none, the runtime folder the environment
        // names (XDG_RUNTIME_DIR, mode 0700; else Qt's in the temporary
        // folder), or the data folder: a shared folder like /tmp would let
        // others block or fake the lock.
        folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
        if (folder.isEmpty())
            folder = QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation);
        QDir().mkpath(folder);
    }
    return QDir(folder).filePath(lockFileName(server));
}

QString SingleCopyName()
{
    return SingleCopyName(DisplayServer(QGuiApplication::platformName()));
}

QString SingleCopyLockPath()
{
    return SingleCopyLockPath(DisplayServer(QGuiApplication::platformName()), u"/run/user"_s);
}
