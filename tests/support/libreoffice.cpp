/*
 * Runs soffice once, headless with a throwaway profile, to convert the given files to flat ODF,
 * then parses each result with FlatOdfReader into plain text plus per-character formatting. The
 * reader streams the XML once: font faces and styles (with parent links) are gathered first, and
 * then, inside office:text, a stack of paragraph and span style keys is kept. Each character's
 * weight, colour, font, direction and alignment are resolved by walking that stack. Font faces
 * must precede the styles naming them, because a font name is resolved at the moment the style is
 * read.
 */
#include "libreoffice.h"
#include "wine.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QUrl>
#include <QXmlStreamReader>

#include <optional>

using namespace Qt::Literals::StringLiterals;

namespace {

// Each optional stays empty when the style does not set that property, so lookup can tell
// "inherit" from "set to false"; parent holds a "family:name" key or is empty.
struct Style {
    QString parent;
    std::optional<bool> bold;
    std::optional<QColor> color;
    std::optional<QString> family;
    // What LibreOffice gives text of a complex script (Arabic), and the
    // paragraph's direction.
    std::optional<bool> complexBold;
    std::optional<QString> complexFamily;
    std::optional<bool> rightToLeft;
    std::optional<bool> flushRight;
};

bool isBold(const QString &weight)
{
    // A numeric weight counts from 600 up, so "700" is bold and "500" is not; "normal" converts to
    // 0 and so is not bold.
    return weight == u"bold" || weight.toInt() >= 600;
}

bool ofComplexScript(QChar ch)
{
    // Only strong right-to-left directions count, so neutral characters such as spaces and
    // Arabic-Indic digits (AN) take the ordinary weight and family.
    return ch.direction() == QChar::DirR || ch.direction() == QChar::DirAL;
}

// A font family as ODF writes it: "Verdana" or "'DejaVu Sans'".
QString unquoted(QString family)
{
    family.remove(u'\'');
    return family;
}

// Flat ODF: styles with inheritance, then paragraphs and spans of text.
class FlatOdfReader {
public:
    ReadBack read(QIODevice *device)
    {
        QXmlStreamReader xml(device);
        QList<QString> spanStack; // "family:name" of the styles in force, outermost first
        bool inBody = false;
        // Key of the style whose property elements are being read; it is cleared at the style's
        // end, so property elements outside any style are ignored.
        QString currentStyleKey;
        while (!xml.atEnd()) {
            xml.readNext();
            const QString name = xml.qualifiedName().toString();
            const auto attr = [&](const char *a) { return xml.attributes().value(QLatin1StringView(a)).toString(); };
            if (xml.isStartElement()) {
                if (name == u"style:font-face") {
                    m_fonts.insert(attr("style:name"), unquoted(attr("svg:font-family")));
                } else if (name == u"style:style") {
                    // Keys carry the family, for example "paragraph:P1", because a paragraph style
                    // and a text style may share a name.
                    currentStyleKey = attr("style:family") + u':' + attr("style:name");
                    Style s;
                    const QString parent = attr("style:parent-style-name");
                    if (!parent.isEmpty())
                        s.parent = attr("style:family") + u':' + parent;
                    m_styles.insert(currentStyleKey, s);
                } else if (name == u"style:default-style" && attr("style:family") == u"paragraph") {
                    currentStyleKey = u"default"_s;
                    // The default paragraph style is kept under "default" and consulted only after
                    // every key on the stack and its parents.
                    m_styles.insert(currentStyleKey, Style{});
                } else if (name == u"style:text-properties" && !currentStyleKey.isEmpty()) {
                    Style &s = m_styles[currentStyleKey];
                    const QString weight = attr("fo:font-weight");
                    if (!weight.isEmpty())
                        s.bold = isBold(weight);
                    const QString complexWeight = attr("style:font-weight-complex");
                    if (!complexWeight.isEmpty())
                        s.complexBold = isBold(complexWeight);
                    const QString complexFont = attr("style:font-name-complex");
                    if (!complexFont.isEmpty())
                        s.complexFamily = m_fonts.value(complexFont, complexFont);
                    const QString color = attr("fo:color");
                    if (!color.isEmpty())
                        s.color = QColor(color);
                    // A font declared once and named (LibreOffice 7), or the
                    // family given in place (LibreOffice 26 for a font the
                    // system lacks). Font faces come before the styles.
                    const QString font = attr("style:font-name");
                    const QString family = attr("fo:font-family");
                    // When both are present, style:font-name wins over fo:font-family.
                    if (!font.isEmpty())
                        s.family = m_fonts.value(font, font);
                    else if (!family.isEmpty())
                        s.family = unquoted(family);
                } else if (name == u"style:paragraph-properties" && !currentStyleKey.isEmpty()) {
                    const QString mode = attr("style:writing-mode");
                    if (!mode.isEmpty())
                        m_styles[currentStyleKey].rightToLeft = mode.startsWith(u"rl");
                    // LibreOffice writes its "right" as "end" whatever the
                    // paragraph's direction, and shows it flush right.
                    const QString align = attr("fo:text-align");
                    if (!align.isEmpty())
                        m_styles[currentStyleKey].flushRight = align == u"end" || align == u"right";
                } else if (name == u"office:text") {
                    inBody = true;
                } else if (inBody && (name == u"text:p" || name == u"text:h")) {
                    spanStack.append(u"paragraph:"_s + attr("text:style-name"));
                } else if (inBody && name == u"text:span") {
                    spanStack.append(u"text:"_s + attr("text:style-name"));
                } else if (inBody && name == u"text:s") {
                    // A missing or zero text:c still gives one space; c="3" gives three.
                    const int count = qMax(1, attr("text:c").toInt());
                    append(QString(count, u' '), spanStack);
                } else if (inBody && name == u"text:tab") {
                    append(u"\t"_s, spanStack);
                } else if (inBody && name == u"text:line-break") {
                    // A line break becomes U+2028, so '\n' marks only paragraph ends.
                    append(QString(QChar::LineSeparator), spanStack);
                }
            } else if (xml.isEndElement()) {
                if (name == u"style:style" || name == u"style:default-style") {
                    currentStyleKey.clear();
                } else if (name == u"office:text") {
                    inBody = false;
                } else if (inBody && (name == u"text:p" || name == u"text:h")) {
                    // Resolved before the paragraph's key is popped, so the '\n' carries its own
                    // paragraph's direction and alignment.
                    const bool rightToLeft = lookup(spanStack, &Style::rightToLeft).value_or(false);
                    const bool flushRight = lookup(spanStack, &Style::flushRight).value_or(false);
                    spanStack.removeLast();
                    m_result.text += u'\n';
                    // The paragraph end has no weight, an invalid QColor and no family; only its
                    // direction and alignment are meaningful.
                    m_result.chars.append({u'\n', false, {}, {}, rightToLeft, flushRight});
                } else if (inBody && name == u"text:span") {
                    spanStack.removeLast();
                }
            } else if (xml.isCharacters() && inBody && !spanStack.isEmpty()) {
                // Text with no open paragraph, such as whitespace between paragraph elements, is
                // dropped.
                append(xml.text().toString(), spanStack);
            }
        }
        return m_result;
    }

private:
    // Searches from the innermost stack entry outwards, following each entry's parent chain for up
    // to 16 steps. For example, with a span "text:T1" that leaves bold unset and a paragraph
    // "paragraph:P1" whose parent sets bold, the result is true. The step cap stops a parent cycle
    // from looping, and the chain ends when a key is unknown, such as an empty parent. Only when
    // nothing on the stack sets the field is the default style's value returned, which may itself
    // be empty.
    template <typename T> std::optional<T> lookup(const QList<QString> &stack, std::optional<T> Style::*field) const
    {
        // From the innermost style outwards.
        for (qsizetype i = stack.size() - 1; i >= 0; --i) {
            QString key = stack[i];
            for (int depth = 0; depth < 16 && m_styles.contains(key); ++depth) {
                const Style &s = m_styles[key];
                if (s.*field)
                    return s.*field;
                key = s.parent;
            }
        }
        if (m_styles.contains(u"default"_s))
            return m_styles[u"default"_s].*field;
        return std::nullopt;
    }

    void append(const QString &text, const QList<QString> &stack)
    {
        // Properties are resolved once per run of text and then stamped on each of its characters.
        const bool bold = lookup(stack, &Style::bold).value_or(false);
        const bool complexBold = lookup(stack, &Style::complexBold).value_or(false);
        // An automatic colour, set nowhere, becomes black.
        const QColor color = lookup(stack, &Style::color).value_or(QColor(Qt::black));
        const QString family = lookup(stack, &Style::family).value_or(QString());
        const QString complexFamily = lookup(stack, &Style::complexFamily).value_or(QString());
        const bool rightToLeft = lookup(stack, &Style::rightToLeft).value_or(false);
        const bool flushRight = lookup(stack, &Style::flushRight).value_or(false);
        for (const QChar ch : text) {
            const bool complex = ofComplexScript(ch);
            m_result.chars.append(
                {ch, complex ? complexBold : bold, color, complex ? complexFamily : family, rightToLeft, flushRight});
        }
        m_result.text += text;
    }

    QHash<QString, QString> m_fonts;
    QHash<QString, Style> m_styles;
    ReadBack m_result;
};

} // namespace

QHash<QString, ReadBack> ReadWithLibreOffice(const QStringList &paths, QString *error)
{
    // soffice must be found on the executable search path.
    const QString soffice = QStandardPaths::findExecutable(u"soffice"_s);
    if (soffice.isEmpty()) {
        *error = u"soffice not found"_s;
        return {};
    }
    QTemporaryDir out;
    // A fresh user profile keeps the user's own LibreOffice settings and any running instance out
    // of the conversion; both temporary folders are removed when the function returns.
    QTemporaryDir profile;
    QProcess process;
    // UserInstallation expects a URL, hence the conversion from the local path.
    QStringList args{u"-env:UserInstallation="_s + QUrl::fromLocalFile(profile.path()).toString(),
                     u"--headless"_s,
                     u"--norestore"_s,
                     u"--convert-to"_s,
                     u"fodt"_s,
                     u"--outdir"_s,
                     out.path()};
    // All files go in one run, since every start of LibreOffice costs seconds.
    args += paths;
    // Merged so that the error text carries both standard output and standard error.
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(soffice, args);
    // The run may take up to 240000 ms, four minutes; a timeout or a nonzero exit code fails the
    // whole call.
    if (!process.waitForFinished(240000) || process.exitCode() != 0) {
        *error = u"LibreOffice failed: "_s + QString::fromLocal8Bit(process.readAll());
        return {};
    }
    QHash<QString, ReadBack> result;
    for (const QString &path : paths) {
        // Outputs are named from each input's complete base name, so "/tmp/a/report.v2.rtf" is
        // read back as "report.v2.fodt" in the output folder.
        QFile converted(QDir(out.path()).filePath(QFileInfo(path).completeBaseName() + u".fodt"_s));
        if (!converted.open(QIODevice::ReadOnly)) {
            *error = u"LibreOffice wrote no result for "_s + path + u": "_s + QString::fromLocal8Bit(process.readAll());
            // One missing result discards the results already read.
            return {};
        }
        // A fresh reader is used for each file, because a reader accumulates its fonts, styles and
        // result.
        result.insert(path, FlatOdfReader().read(&converted));
    }
    return result;
}

QString ReadersOutOfReach()
{
    // The returned text is a reason to skip the reading back; empty text means the readers can be
    // started.
    if (UnderWine())
        return u"under Wine: LibreOffice and pdftotext run outside it, where a Windows program cannot start them"_s;
    return {};
}
