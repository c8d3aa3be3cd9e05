#include "report/rtfwriter.h"

#include <QCoreApplication>
#include <QFile>
#include <QRandomGenerator>

#include <array>
#include <cerrno>
#include <climits>
#include <csignal>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#ifdef Q_OS_LINUX
#include <sys/xattr.h>
#endif

namespace {

// While it lives, a write past the file-size limit (ulimit -f) fails, with
// EFBIG, instead of ending the process with SIGXFSZ.
class FileSizeLimitAsError {
public:
    FileSizeLimitAsError() : m_before(std::signal(SIGXFSZ, SIG_IGN)) {}
    FileSizeLimitAsError(const FileSizeLimitAsError &) = delete;
    FileSizeLimitAsError &operator=(const FileSizeLimitAsError &) = delete;
    ~FileSizeLimitAsError() { std::signal(SIGXFSZ, m_before); }

private:
    void (*m_before)(int);
};

SaveResult failed(int error)
{
    return {false, qt_error_string(error)};
}

// The file a path names: where the chain of symbolic links that starts
// there ends, each link read relative to the folder that holds it; what is
// at the end may not exist yet. Empty, with errno set, for a chain the
// system would not follow either: a loop.
QByteArray chainEnd(QByteArray path)
{
    // As many links as Linux follows in one path before it calls it a loop.
    for (int links = 0; links <= 40; ++links) {
        char target[PATH_MAX];
        const ssize_t length = ::readlink(path.constData(), target, sizeof target);
        if (length < 0)
            return path; // no link (or nothing yet): the end
        if (length == sizeof target) {
            errno = ENAMETOOLONG;
            return {};
        }
        QByteArray next(target, length);
        if (!next.startsWith('/'))
            next.prepend(path.left(path.lastIndexOf('/') + 1));
        path = next;
    }
    errno = ELOOP;
    return {};
}

// Copies the extended attributes of one file to another: the access list
// (an attribute too), the user's own. Those the system will not let this
// process read or set (another's security label) stay behind.
void copyAttributes([[maybe_unused]] const QByteArray &from, [[maybe_unused]] int to)
{
#ifdef Q_OS_LINUX
    const ssize_t size = ::llistxattr(from.constData(), nullptr, 0);
    if (size <= 0)
        return;
    QByteArray names(size, Qt::Uninitialized);
    const ssize_t length = ::llistxattr(from.constData(), names.data(), names.size());
    if (length < 0)
        return;
    names.truncate(length);
    for (const QByteArray &name : names.split('\0')) {
        const ssize_t valueSize = name.isEmpty() ? -1 : ::lgetxattr(from.constData(), name.constData(), nullptr, 0);
        if (valueSize < 0)
            continue;
        QByteArray value(valueSize, Qt::Uninitialized);
        const ssize_t valueLength = ::lgetxattr(from.constData(), name.constData(), value.data(), value.size());
        if (valueLength >= 0)
            ::fsetxattr(to, name.constData(), value.constData(), valueLength, 0);
    }
#endif
}

// Gives the new file the owner, group, extended attributes and permissions
// of the file it replaces, in that order (a new owner clears the set-id
// bits; an access list sets the group's). Where the process may not give
// it the owner (an ordinary user's), the group stays where the user is in
// it; a group that cannot stay keeps none of its permissions beyond those
// of others: its new members were others to the file. 0, or the errno of
// what failed.
int keepOwnerAndPermissions(const QByteArray &replaced, const struct stat &old, int file)
{
    mode_t mode = old.st_mode & 07777;
    if (::fchown(file, old.st_uid, old.st_gid) != 0 && ::fchown(file, static_cast<uid_t>(-1), old.st_gid) != 0)
        mode &= ~(070 & ~((mode & 07) << 3));
    copyAttributes(replaced, file);
    return ::fchmod(file, mode) == 0 ? 0 : errno;
}

// Writes all the bytes; empty text, or the reason it stopped short.
QString writeAll(int file, const QByteArray &bytes)
{
    qsizetype written = 0;
    while (written < bytes.size()) {
        const ssize_t n = ::write(file, bytes.constData() + written, bytes.size() - written);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return qt_error_string(errno);
        if (n == 0) {
            return QCoreApplication::translate("Report", "Only %1 of %2 bytes could be written.")
                .arg(written)
                .arg(bytes.size());
        }
        written += n;
    }
    return {};
}

// The signals that end a program when a person or the system asks it to
// end: kill, Ctrl+C, the terminal closing.
constexpr std::array EndingSignals = {SIGTERM, SIGINT, SIGHUP};

// The file a save is writing, for the signal handler to remove; empty
// while there is none.
char pendingFile[PATH_MAX];

extern "C" void removePendingFileAndEnd(int number)
{
    if (pendingFile[0] != '\0')
        ::unlink(pendingFile);
    // The process ends as the signal asks: by its default action, which
    // was in place before the save.
    ::signal(number, SIG_DFL);
    ::raise(number);
}

// Holds the ending signals back while it lives: one that comes meanwhile
// arrives after.
class EndingSignalsHeld {
public:
    EndingSignalsHeld()
    {
        sigset_t ending;
        sigemptyset(&ending);
        for (const int number : EndingSignals)
            sigaddset(&ending, number);
        pthread_sigmask(SIG_BLOCK, &ending, &m_before);
    }
    EndingSignalsHeld(const EndingSignalsHeld &) = delete;
    EndingSignalsHeld &operator=(const EndingSignalsHeld &) = delete;
    ~EndingSignalsHeld()
    {
        const int error = errno; // as it was: callers read it after
        pthread_sigmask(SIG_SETMASK, &m_before, nullptr);
        errno = error;
    }

private:
    sigset_t m_before = {};
};

// The new file a save writes the report to, beside the file it is for:
// removed unless it takes that file's place, also when a signal ends the
// program meanwhile (which still ends it). A signal the program ignores or
// handles itself ends nothing and is left alone.
class NewFile {
public:
    NewFile()
    {
        struct sigaction removing = {};
        removing.sa_handler = removePendingFileAndEnd;
        sigemptyset(&removing.sa_mask);
        for (const int number : EndingSignals)
            sigaddset(&removing.sa_mask, number);
        for (size_t i = 0; i < EndingSignals.size(); ++i) {
            struct sigaction before = {};
            m_handled[i] = ::sigaction(EndingSignals[i], nullptr, &before) == 0 &&
                           (before.sa_flags & SA_SIGINFO) == 0 && before.sa_handler == SIG_DFL &&
                           ::sigaction(EndingSignals[i], &removing, nullptr) == 0;
        }
    }
    NewFile(const NewFile &) = delete;
    NewFile &operator=(const NewFile &) = delete;
    ~NewFile()
    {
        remove();
        for (size_t i = 0; i < EndingSignals.size(); ++i) {
            if (m_handled[i])
                ::signal(EndingSignals[i], SIG_DFL);
        }
    }

    // Makes the file in the folder (named with its slash; empty for the
    // working folder), under a short name of its own (one the length of
    // the target's would not fit beside a name at the file system's
    // limit), with the permissions given, less the umask; false with errno
    // set when it cannot.
    bool create(const QByteArray &folder, mode_t permissions)
    {
        for (int tries = 0; tries < 100; ++tries) {
            const QByteArray path =
                folder + ".kemaris-" + QByteArray::number(QRandomGenerator::global()->generate(), 36).right(6);
            // Made and named to the handler as one step: no signal between.
            const EndingSignalsHeld held;
            m_handle = ::open(path.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, permissions);
            if (m_handle >= 0) {
                m_path = path;
                qstrncpy(pendingFile, path.constData(), sizeof pendingFile);
                return true;
            }
            if (errno != EEXIST)
                return false; // another name only where this one was taken
        }
        return false;
    }
    int handle() const { return m_handle; }
    // Closes it; false, with errno set, where that reports a failed write
    // (over a network).
    bool close()
    {
        const int handle = m_handle;
        m_handle = -1;
        return ::close(handle) == 0;
    }
    // Puts it in the target's place in one step; false, with errno set,
    // when it cannot. (Once it is there, its old name is gone: a signal
    // now would remove nothing.)
    bool putInPlaceOf(const QByteArray &target)
    {
        if (::rename(m_path.constData(), target.constData()) != 0)
            return false;
        forget();
        return true;
    }
    void remove()
    {
        if (m_handle >= 0)
            close();
        if (!m_path.isEmpty()) {
            ::unlink(m_path.constData());
            forget();
        }
    }

private:
    void forget()
    {
        pendingFile[0] = '\0';
        m_path.clear();
    }

    std::array<bool, EndingSignals.size()> m_handled = {};
    int m_handle = -1;
    QByteArray m_path;
};

// Writes the report over the file itself, which keeps its owner, group,
// permissions and attributes: for a file that may be written but not
// replaced (another user's, in a folder such as /tmp where only a file's
// owner may replace it). A failure half way would leave it cut, so this is
// done only once the report has been written whole beside it (what could
// stop it short, no room or the size limit, has shown), and the room that
// copy takes is given back first; a signal meanwhile waits until the file
// is whole.
SaveResult writeInPlace(const QByteArray &target, const QByteArray &rtf, NewFile &copy, int refused)
{
    const int file = ::open(target.constData(), O_WRONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (file < 0)
        return failed(errno);
    struct stat st = {};
    if (::fstat(file, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(file);
        return failed(refused);
    }
    copy.remove();
    const EndingSignalsHeld held;
    QString failure = writeAll(file, rtf);
    if (failure.isEmpty() && (::ftruncate(file, rtf.size()) != 0 || ::fsync(file) != 0))
        failure = qt_error_string(errno);
    if (::close(file) != 0 && failure.isEmpty())
        failure = qt_error_string(errno);
    return {failure.isEmpty(), failure};
}

} // namespace

SaveResult SaveRtfFile(const QTextDocument &document, const QString &path)
{
    [[maybe_unused]] const FileSizeLimitAsError sizeLimit;
    // A link is written through, to the file at the end of its chain,
    // which is replaced; the links stay.
    const QByteArray target = chainEnd(QFile::encodeName(path));
    if (target.isEmpty())
        return failed(errno);
    const QByteArray rtf = RtfFromDocument(document);
    struct stat replaced = {};
    const bool replacing = ::stat(target.constData(), &replaced) == 0;

    // Written whole to a new file of its own in the same folder first, then
    // put in the target's place in one step: a failure leaves an existing
    // file as it was. From the start it is open to no more people than the
    // file it replaces: it is made for this user alone and given that
    // file's owner, group and permissions before a byte is written (a new
    // file is made with what any new file gets).
    NewFile file;
    if (!file.create(target.left(target.lastIndexOf('/') + 1), replacing ? 0600 : 0666))
        return failed(errno);
    if (replacing) {
        if (const int error = keepOwnerAndPermissions(target, replaced, file.handle()); error != 0)
            return failed(error);
    }
    if (const QString failure = writeAll(file.handle(), rtf); !failure.isEmpty())
        return {false, failure};
    // On the disk before it takes the target's place, so that a power cut
    // after leaves it whole.
    if (::fsync(file.handle()) != 0 || !file.close())
        return failed(errno);
    if (file.putInPlaceOf(target))
        return {true, {}};
    const int refused = errno;
    if (refused == EPERM && replacing)
        return writeInPlace(target, rtf, file, refused);
    return failed(refused);
}
