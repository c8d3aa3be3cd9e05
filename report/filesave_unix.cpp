#include "report/rtfwriter.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QScopeGuard>

#include <cerrno>
#include <climits>
#include <csignal>

#include <sys/stat.h>
#include <unistd.h>

using namespace Qt::Literals::StringLiterals;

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

// Gives the new file the permissions of the file it replaces (a new one
// has those any new file gets), and has it written to the disk, so that a
// power cut after it takes the target's place leaves it whole; empty text,
// or the reason it failed.
QString keepAndSync(const QString &target, QFile &file)
{
    struct stat existing = {};
    if (::stat(QFile::encodeName(target).constData(), &existing) == 0 &&
        ::fchmod(file.handle(), existing.st_mode & 07777) != 0)
        return qt_error_string(errno);
    if (::fsync(file.handle()) != 0)
        return qt_error_string(errno);
    return {};
}

// Puts the file written in the target's place in one step; empty text, or
// the reason it failed.
QString replace(const QString &written, const QString &target)
{
    if (::rename(QFile::encodeName(written).constData(), QFile::encodeName(target).constData()) != 0)
        return qt_error_string(errno);
    return {};
}

} // namespace

SaveResult SaveRtfFile(const QTextDocument &document, const QString &path)
{
    [[maybe_unused]] const FileSizeLimitAsError sizeLimit;
    // A link is written through, to the file at the end of its chain,
    // which is replaced; the links stay.
    const QByteArray end = chainEnd(QFile::encodeName(path));
    if (end.isEmpty())
        return {false, qt_error_string(errno)};
    const QString target = QFile::decodeName(end);
    // Written whole to a new file of its own in the same folder first, under
    // a short name (one the length of the target's would not fit beside a
    // name at the file system's limit), then put in the target's place in
    // one step: a failure leaves an existing file as it was. Unbuffered, so
    // that a short write (disk full, size limit) shows at once.
    // (The folder as the chain names it: ".." after a linked folder leads
    // where the system says, not where the name suggests.)
    const QString folder = target.left(target.lastIndexOf(u'/') + 1);
    QFile file;
    for (int tries = 0; !file.isOpen() && tries < 100; ++tries) {
        file.setFileName(folder + u".kemaris-"_s +
                         QString::number(QRandomGenerator::global()->generate(), 36).right(6));
        // Another name only where this one was taken.
        if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly | QIODevice::Unbuffered) &&
            !QFileInfo::exists(file.fileName()))
            break;
    }
    if (!file.isOpen())
        return {false, file.errorString()};
    auto removeUnlessPut = qScopeGuard([&file] { file.remove(); });
    const QByteArray rtf = RtfFromDocument(document);
    qint64 written = 0;
    while (written < rtf.size()) {
        const qint64 n = file.write(rtf.constData() + written, rtf.size() - written);
        if (n <= 0) {
            const QString reason = file.error() != QFileDevice::NoError
                                       ? file.errorString()
                                       : QCoreApplication::translate("Report", "Only %1 of %2 bytes could be written.")
                                             .arg(written)
                                             .arg(rtf.size());
            return {false, reason};
        }
        written += n;
    }
    if (const QString failure = keepAndSync(target, file); !failure.isEmpty())
        return {false, failure};
    file.close();
    if (const QString failure = replace(file.fileName(), target); !failure.isEmpty())
        return {false, failure};
    removeUnlessPut.dismiss(); // it is the target now
    return {true, {}};
}
