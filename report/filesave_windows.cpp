#include "report/rtfwriter.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QScopeGuard>

#include <io.h>
#include <windows.h>

using namespace Qt::Literals::StringLiterals;

namespace {

// Has the new file written to the disk, so that a power cut after it takes
// the target's place leaves it whole; empty text, or the reason it failed.
QString sync(QFile &file)
{
    if (!FlushFileBuffers(reinterpret_cast<HANDLE>(_get_osfhandle(file.handle()))))
        return qt_error_string(static_cast<int>(GetLastError()));
    return {};
}

// Puts the file written in the target's place in one step; empty text, or
// the reason it failed.
QString replace(const QString &written, const QString &target)
{
    if (!MoveFileExW(reinterpret_cast<const wchar_t *>(QDir::toNativeSeparators(written).utf16()),
                     reinterpret_cast<const wchar_t *>(QDir::toNativeSeparators(target).utf16()),
                     MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
        return qt_error_string(static_cast<int>(GetLastError()));
    return {};
}

// The file a path names: where the chain of symbolic links that starts
// there ends (a shortcut is a file of its own); empty for a chain that does
// not end.
QString chainEnd(QString path)
{
    for (int links = 0; links <= 40; ++links) {
        const QFileInfo file(path);
        if (!file.isSymbolicLink())
            return file.absoluteFilePath();
        path = file.symLinkTarget();
    }
    return {};
}

} // namespace

SaveResult SaveRtfFile(const QTextDocument &document, const QString &path)
{
    // A link is written through, to the file at the end of its chain,
    // which is replaced; the links stay.
    const QString target = chainEnd(path);
    if (target.isEmpty())
        return {false, qt_error_string(ERROR_CANT_RESOLVE_FILENAME)};
    const QByteArray rtf = RtfFromDocument(document);
    // Written whole to a new file of its own in the same folder first, under
    // a short name (one the length of the target's would not fit beside a
    // name at the file system's limit), then put in the target's place in
    // one step: a failure leaves an existing file as it was. Unbuffered, so
    // that a short write (disk full, size limit) shows at once.
    const QString folder = QFileInfo(target).absolutePath();
    QFile file;
    for (int tries = 0; !file.isOpen() && tries < 100; ++tries) {
        file.setFileName(folder + u"/.kemaris-"_s +
                         QString::number(QRandomGenerator::global()->generate(), 36).right(6));
        // Another name only where this one was taken.
        if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly | QIODevice::Unbuffered) &&
            !QFileInfo::exists(file.fileName()))
            break;
    }
    if (!file.isOpen())
        return {false, file.errorString()};
    auto removeUnlessPut = qScopeGuard([&file] { file.remove(); });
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
    if (const QString failure = sync(file); !failure.isEmpty())
        return {false, failure};
    file.close();
    if (const QString failure = replace(file.fileName(), target); !failure.isEmpty())
        return {false, failure};
    removeUnlessPut.dismiss(); // it is the target now
    return {true, {}};
}
