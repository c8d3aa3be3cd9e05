#include "report/rtfwriter.h"

#include <QColor>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFragment>

#include <algorithm>
#include <cmath>
#include <optional>

using namespace Qt::Literals::StringLiterals;

namespace {

// The code pages of the bytes written after each \uN for readers that do
// not know \uN: Western European for most text, Arabic for runs of
// right-to-left text, each under a font that declares it.
enum class CodePage { Western, Arabic };

int charsetOf(CodePage page)
{
    return page == CodePage::Arabic ? 178 : 0;
}

// Windows code pages 1252 and 1256 from 0x80 up (0: no character there);
// 1252 is Latin-1 from 0xA0.
constexpr char16_t Western80[32] = {
    0x20ac, 0x0000, 0x201a, 0x0192, 0x201e, 0x2026, 0x2020, 0x2021, 0x02c6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x0000, 0x017d, 0x0000, 0x0000, 0x2018, 0x2019, 0x201c, 0x201d, 0x2022,
    0x2013, 0x2014, 0x02dc, 0x2122, 0x0161, 0x203a, 0x0153, 0x0000, 0x017e, 0x0178,
};
constexpr char16_t Arabic80[128] = {
    0x20ac, 0x067e, 0x201a, 0x0192, 0x201e, 0x2026, 0x2020, 0x2021, 0x02c6, 0x2030, 0x0679, 0x2039, 0x0152,
    0x0686, 0x0698, 0x0688, 0x06af, 0x2018, 0x2019, 0x201c, 0x201d, 0x2022, 0x2013, 0x2014, 0x06a9, 0x2122,
    0x0691, 0x203a, 0x0153, 0x200c, 0x200d, 0x06ba, 0x00a0, 0x060c, 0x00a2, 0x00a3, 0x00a4, 0x00a5, 0x00a6,
    0x00a7, 0x00a8, 0x00a9, 0x06be, 0x00ab, 0x00ac, 0x00ad, 0x00ae, 0x00af, 0x00b0, 0x00b1, 0x00b2, 0x00b3,
    0x00b4, 0x00b5, 0x00b6, 0x00b7, 0x00b8, 0x00b9, 0x061b, 0x00bb, 0x00bc, 0x00bd, 0x00be, 0x061f, 0x06c1,
    0x0621, 0x0622, 0x0623, 0x0624, 0x0625, 0x0626, 0x0627, 0x0628, 0x0629, 0x062a, 0x062b, 0x062c, 0x062d,
    0x062e, 0x062f, 0x0630, 0x0631, 0x0632, 0x0633, 0x0634, 0x0635, 0x0636, 0x00d7, 0x0637, 0x0638, 0x0639,
    0x063a, 0x0640, 0x0641, 0x0642, 0x0643, 0x00e0, 0x0644, 0x00e2, 0x0645, 0x0646, 0x0647, 0x0648, 0x00e7,
    0x00e8, 0x00e9, 0x00ea, 0x00eb, 0x0649, 0x064a, 0x00ee, 0x00ef, 0x064b, 0x064c, 0x064d, 0x064e, 0x00f4,
    0x064f, 0x0650, 0x00f7, 0x0651, 0x00f9, 0x0652, 0x00fb, 0x00fc, 0x200e, 0x200f, 0x06d2,
};

// The character's byte in the code page, if it has one.
std::optional<unsigned char> byteIn(CodePage page, char16_t c)
{
    if (c >= 0x20 && c < 0x7f)
        return static_cast<unsigned char>(c);
    if (page == CodePage::Western && c >= 0xa0 && c <= 0xff)
        return static_cast<unsigned char>(c);
    const char16_t *const from = page == CodePage::Western ? std::begin(Western80) : std::begin(Arabic80);
    const char16_t *const to = page == CodePage::Western ? std::end(Western80) : std::end(Arabic80);
    if (const char16_t *const at = std::find(from, to, c); c >= 0x80 && at != to)
        return static_cast<unsigned char>(0x80 + (at - from));
    return std::nullopt;
}

// What a reader that skips \uN shows for the character: its byte in the
// code page; else a stand-in that still reads: a digit of another script as
// the ASCII digit, a letter with a mark the code page lacks as its base
// letter (o for an o with a double acute); else a question mark.
unsigned char fallbackFor(CodePage page, QChar ch)
{
    if (const auto byte = byteIn(page, ch.unicode()))
        return *byte;
    if (const int digit = ch.digitValue(); digit >= 0 && digit <= 9)
        return static_cast<unsigned char>('0' + digit);
    if (!ch.isSurrogate()) {
        const QString decomposed = QString(ch).normalized(QString::NormalizationForm_KD);
        if (decomposed != QString(ch)) {
            if (const auto byte = byteIn(page, decomposed.front().unicode()))
                return *byte;
        }
    }
    return '?';
}

// Appends text with the characters RTF reserves escaped and everything
// outside printable ASCII as \uN (N a signed 16-bit number) followed by
// one fallback character, which \uc1 in the header tells readers to skip.
// The fallback is always written as \'xx: a plain character after \uN
// would need a delimiter where it is a digit, and some readers skip the
// whole word that follows \uN rather than the one character.
void appendEscaped(QByteArray &out, QStringView text, CodePage page)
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
            out += "\\u" + QByteArray::number(static_cast<qint16>(c)) + "\\'" +
                   QByteArray::number(fallbackFor(page, ch), 16).rightJustified(2, '0');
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

// A font as the font table declares it: a family in one code page.
struct FontEntry {
    QString family;
    CodePage page = CodePage::Western;
    bool operator==(const FontEntry &) const = default;
};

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
    QList<FontEntry> fonts{{baseFont.family(), CodePage::Western}};
    QList<QRgb> colors;
    QByteArray body;

    bool rightToLeft = false; // the paragraph direction in force
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        // Right-to-left paragraphs (Arabic) say so and stand flush right,
        // where they begin. (unrtf applies the alignment only from the
        // first group or plain character on, after a first word written in
        // \uN escapes: an empty group brings it to the start.) Their runs of
        // right-to-left text say so too, with the font, size and weight
        // readers give such text (its "associated" properties), in a font
        // declared in the Arabic code page their fallbacks are written in.
        if (const bool rtl = block.textDirection() == Qt::RightToLeft; rtl != rightToLeft) {
            body += rtl ? "\\pard\\rtlpar\\qr{}" : "\\pard\\ltrpar ";
            rightToLeft = rtl;
        }
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            const FragmentStyle style = styleOf(fragment.charFormat(), baseFont);
            const bool rightToLeftRun = holdsRightToLeftText(fragment.text());
            const CodePage page = rightToLeftRun ? CodePage::Arabic : CodePage::Western;
            const QByteArray font = QByteArray::number(indexIn(fonts, {style.family, page}));
            const QByteArray size = QByteArray::number(style.halfPoints);
            body += "\\plain\\f" + font + "\\fs" + size;
            if (style.bold)
                body += "\\b";
            if (style.italic)
                body += "\\i";
            if (style.underline)
                body += "\\ul";
            if (rightToLeftRun) {
                body += "\\rtlch\\af" + font + "\\afs" + size;
                if (style.bold)
                    body += "\\ab";
                if (style.italic)
                    body += "\\ai";
            }
            // Colour 0 of the table is "auto", so real colours count from 1.
            body += "\\cf" + QByteArray::number(style.color ? indexIn(colors, *style.color) + 1 : 0);
            body += ' ';
            appendEscaped(body, fragment.text(), page);
        }
        if (block.next().isValid())
            body += "\\par\n";
    }

    QByteArray out = "{\\rtf1\\ansi\\ansicpg1252\\deff0\\uc1\n{\\fonttbl";
    for (int i = 0; i < fonts.size(); ++i) {
        out += "{\\f" + QByteArray::number(i) + "\\fnil\\fcharset" + QByteArray::number(charsetOf(fonts[i].page)) + ' ';
        appendEscaped(out, fonts[i].family, fonts[i].page);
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
