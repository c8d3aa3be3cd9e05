#include "report/rtfwriter.h"

#include <QColor>
#include <QSaveFile>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFragment>

#include <cmath>
#include <csignal>
#include <optional>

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

    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            const FragmentStyle style = styleOf(fragment.charFormat(), baseFont);
            body += "\\plain\\f" + QByteArray::number(indexIn(fonts, style.family));
            body += "\\fs" + QByteArray::number(style.halfPoints);
            if (style.bold)
                body += "\\b";
            if (style.italic)
                body += "\\i";
            if (style.underline)
                body += "\\ul";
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

} // namespace

SaveResult SaveRtfFile(const QTextDocument &document, const QString &path)
{
    [[maybe_unused]] const FileSizeLimitAsError sizeLimit; // empty where there is no such limit
    QSaveFile file(path);
    // Unbuffered, so that a short write (disk full, size limit) shows at
    // once instead of being lost in a flush at commit.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return {false, file.errorString()};
    const QByteArray rtf = RtfFromDocument(document);
    qint64 written = 0;
    while (written < rtf.size()) {
        const qint64 n = file.write(rtf.constData() + written, rtf.size() - written);
        if (n <= 0) {
            const QString reason = file.error() != QFileDevice::NoError
                                       ? file.errorString()
                                       : u"Only %1 of %2 bytes could be written."_s.arg(written).arg(rtf.size());
            file.cancelWriting();
            return {false, reason};
        }
        written += n;
    }
    if (!file.commit())
        return {false, file.errorString()};
    return {true, {}};
}
