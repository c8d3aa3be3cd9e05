#include "report/rtfwriter.h"

#include <QColor>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QScopeGuard>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFragment>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <optional>

#ifdef Q_OS_WIN
#include <io.h>
#include <windows.h>
#else
#include <sys/stat.h>
#include <unistd.h>
#endif

using namespace Qt::Literals::StringLiterals;

namespace {

// Appends text with the characters RTF reserves escaped and everything
// outside printable ASCII as \uN (N a signed 16-bit number) followed by one
// fallback character, which \uc1 in the header tells readers to skip.
void appendEscaped(QByteArray &out, QStringView text)
{
    for (const QChar ch : text) {
        const char16_t c = ch.unicode();
        if (c == u'\\' || c == u'{' || c == u'}') {
            out += '\\';
            out += static_cast<char>(c);
        } else if (c == u'\t') {
            out += "\\tab ";
        } else if (c == QChar::LineSeparator) {
            out += "\\line ";
        } else if (c >= 0x20 && c < 0x7f) {
            out += static_cast<char>(c);
        } else if (c == QChar::ObjectReplacementCharacter) {
            // An embedded object (image); the writer keeps text only.
        } else {
            // Surrogate halves of characters beyond U+FFFF go out one by one.
            out += "\\u" + QByteArray::number(static_cast<qint16>(c)) + '?';
        }
    }
}

struct FragmentStyle {
    QString family;
    int halfPoints = 0;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    std::optional<QRgb> color; // none: the reader's automatic colour
};

FragmentStyle styleOf(const QTextCharFormat &format, const QFont &baseFont)
{
    FragmentStyle style;
    const QStringList families = format.hasProperty(QTextFormat::FontFamilies)
                                     ? format.property(QTextFormat::FontFamilies).toStringList()
                                     : QStringList();
    style.family = families.isEmpty() ? baseFont.family() : families.first();
    const qreal points =
        format.hasProperty(QTextFormat::FontPointSize) ? format.fontPointSize() : baseFont.pointSizeF();
    style.halfPoints = static_cast<int>(std::lround(points * 2));
    style.bold = format.hasProperty(QTextFormat::FontWeight) ? format.fontWeight() >= QFont::DemiBold : baseFont.bold();
    style.italic = format.hasProperty(QTextFormat::FontItalic) ? format.fontItalic() : baseFont.italic();
    style.underline =
        format.hasProperty(QTextFormat::TextUnderlineStyle) || format.hasProperty(QTextFormat::FontUnderline)
            ? format.fontUnderline()
            : baseFont.underline();
    if (format.hasProperty(QTextFormat::ForegroundBrush) && format.foreground().style() != Qt::NoBrush)
        style.color = format.foreground().color().rgb();
    return style;
}

bool holdsRightToLeftText(QStringView text)
{
    return std::any_of(text.begin(), text.end(),
                       [](QChar ch) { return ch.direction() == QChar::DirR || ch.direction() == QChar::DirAL; });
}

template <typename T> int indexIn(QList<T> &table, const T &value)
{
    qsizetype i = table.indexOf(value);
    if (i < 0) {
        table.append(value);
        i = table.size() - 1;
    }
    return static_cast<int>(i);
}

} // namespace

QByteArray RtfFromDocument(const QTextDocument &document)
{
    const QFont baseFont = document.defaultFont();
    QList<QString> fonts{baseFont.family()};
    QList<QRgb> colors;
    QByteArray body;

    bool rightToLeft = false; // the paragraph direction in force
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        // Right-to-left paragraphs (Arabic) say so; their runs of
        // right-to-left text too, with the font, size and weight readers
        // give such text (its "associated" properties).
        if (const bool rtl = block.textDirection() == Qt::RightToLeft; rtl != rightToLeft) {
            body += rtl ? "\\pard\\rtlpar " : "\\pard\\ltrpar ";
            rightToLeft = rtl;
        }
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            const FragmentStyle style = styleOf(fragment.charFormat(), baseFont);
            const QByteArray font = QByteArray::number(indexIn(fonts, style.family));
            const QByteArray size = QByteArray::number(style.halfPoints);
            body += "\\plain\\f" + font + "\\fs" + size;
            if (style.bold)
                body += "\\b";
            if (style.italic)
                body += "\\i";
            if (style.underline)
                body += "\\ul";
            if (holdsRightToLeftText(fragment.text())) {
                body += "\\rtlch\\af" + font + "\\afs" + size;
                if (style.bold)
                    body += "\\ab";
                if (style.italic)
                    body += "\\ai";
            }
            // Colour 0 of the table is "auto", so real colours count from 1.
            body += "\\cf" + QByteArray::number(style.color ? indexIn(colors, *style.color) + 1 : 0);
            body += ' ';
            appendEscaped(body, fragment.text());
        }
        if (block.next().isValid())
            body += "\\par\n";
    }

    QByteArray out = "{\\rtf1\\ansi\\ansicpg1252\\deff0\\uc1\n{\\fonttbl";
    for (int i = 0; i < fonts.size(); ++i) {
        out += "{\\f" + QByteArray::number(i) + "\\fnil\\fcharset0 ";
        appendEscaped(out, fonts[i]);
        out += ";}";
    }
    out += "}\n{\\colortbl ;";
    for (const QRgb rgb : colors) {
        out += "\\red" + QByteArray::number(qRed(rgb)) + "\\green" + QByteArray::number(qGreen(rgb)) + "\\blue" +
               QByteArray::number(qBlue(rgb)) + ';';
    }
    out += "}\n\\pard\\plain\\f0\\fs" + QByteArray::number(std::lround(baseFont.pointSizeF() * 2)) + "\n";
    out += body;
    out += "\n}\n";
    return out;
}

namespace {

// While it lives, a write past the file-size limit (ulimit -f) fails, with
// EFBIG, instead of ending the process with SIGXFSZ.
#ifdef SIGXFSZ
class FileSizeLimitAsError {
public:
    FileSizeLimitAsError() : m_before(std::signal(SIGXFSZ, SIG_IGN)) {}
    FileSizeLimitAsError(const FileSizeLimitAsError &) = delete;
    FileSizeLimitAsError &operator=(const FileSizeLimitAsError &) = delete;
    ~FileSizeLimitAsError() { std::signal(SIGXFSZ, m_before); }

private:
    void (*m_before)(int);
};
#else
class FileSizeLimitAsError {};
#endif

// Gives the new file the permissions of the file it replaces (a new one
// has those any new file gets), and has it written to the disk, so that a
// power cut after it takes the target's place leaves it whole; empty text,
// or the reason it failed.
QString keepAndSync(const QString &target, QFile &file)
{
#ifdef Q_OS_WIN
    Q_UNUSED(target);
    if (!FlushFileBuffers(reinterpret_cast<HANDLE>(_get_osfhandle(file.handle()))))
        return qt_error_string(static_cast<int>(GetLastError()));
#else
    struct stat existing = {};
    if (::stat(QFile::encodeName(target).constData(), &existing) == 0 &&
        ::fchmod(file.handle(), existing.st_mode & 07777) != 0)
        return qt_error_string(errno);
    if (::fsync(file.handle()) != 0)
        return qt_error_string(errno);
#endif
    return {};
}

// Puts the file written in the target's place in one step; empty text, or
// the reason it failed.
QString replace(const QString &written, const QString &target)
{
#ifdef Q_OS_WIN
    if (!MoveFileExW(reinterpret_cast<const wchar_t *>(QDir::toNativeSeparators(written).utf16()),
                     reinterpret_cast<const wchar_t *>(QDir::toNativeSeparators(target).utf16()),
                     MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
        return qt_error_string(static_cast<int>(GetLastError()));
#else
    if (::rename(QFile::encodeName(written).constData(), QFile::encodeName(target).constData()) != 0)
        return qt_error_string(errno);
#endif
    return {};
}

} // namespace

SaveResult SaveRtfFile(const QTextDocument &document, const QString &path)
{
    [[maybe_unused]] const FileSizeLimitAsError sizeLimit; // empty where there is no such limit
    // A link is written through, to the file it points to, which is
    // replaced; the link stays.
    const QFileInfo named(path);
    const QString target = named.isSymbolicLink() ? named.symLinkTarget() : named.absoluteFilePath();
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
