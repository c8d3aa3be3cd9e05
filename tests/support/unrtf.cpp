#include "unrtf.h"

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTextDocument>

using namespace Qt::Literals::StringLiterals;

namespace {

QByteArray runUnrtf(const QStringList &arguments, QString *error)
{
    QProcess unrtf;
    unrtf.start(u"unrtf"_s, arguments);
    if (!unrtf.waitForFinished(60000) || unrtf.exitStatus() != QProcess::NormalExit || unrtf.exitCode() != 0) {
        *error =
            u"unrtf failed: "_s + unrtf.errorString() + u' ' + QString::fromLocal8Bit(unrtf.readAllStandardError());
        return {};
    }
    return unrtf.readAllStandardOutput();
}

// An HTML character reference (&#1578;, &uuml;) as the text it stands for.
QString referencedText(const QString &reference)
{
    if (reference.startsWith(u"&#"_s)) {
        const char32_t code = reference.mid(2, reference.size() - 3).toUInt();
        return QString::fromUcs4(&code, 1);
    }
    QTextDocument document;
    document.setHtml(reference);
    return document.toRawText();
}

// unrtf's HTML: <br> ends a paragraph, <div align="right"> holds
// paragraphs that stand flush right; line ends in the HTML itself are no
// part of the text.
UnrtfRead readHtml(const QString &html)
{
    UnrtfRead read;
    const qsizetype begin = html.indexOf(u"<body>"_s);
    const qsizetype end = html.lastIndexOf(u"</body>"_s);
    if (begin < 0 || end < begin) {
        read.error = u"unrtf wrote no HTML body: "_s + html.left(200);
        return read;
    }
    QList<bool> divs; // whether each <div> open stands flush right
    const auto append = [&](const QString &text) {
        read.text += text;
        for (qsizetype i = 0; i < text.size(); ++i)
            read.flushRight.append(!divs.isEmpty() && divs.constLast());
    };
    static const QRegularExpression token(uR"(<[^>]*>|&#?\w+;|[^<&]+)"_s);
    auto tokens = token.globalMatch(QStringView(html).sliced(begin + 6, end - begin - 6));
    while (tokens.hasNext()) {
        const QString t = tokens.next().captured();
        if (t == u"<br>"_s)
            append(u"\n"_s);
        else if (t.startsWith(u"<div"_s))
            divs.append(t.contains(uR"(align="right")"_s));
        else if (t == u"</div>"_s && !divs.isEmpty())
            divs.removeLast();
        else if (t.startsWith(u'&'))
            append(referencedText(t));
        else if (!t.startsWith(u'<'))
            append(QString(t).remove(u'\n'));
    }
    return read;
}

} // namespace

UnrtfRead ReadWithUnrtf(const QString &path, UnrtfSees sees)
{
    QString read = path;
    QTemporaryDir scratch;
    if (sees == UnrtfSees::FallbacksOnly) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return {{}, {}, file.errorString()};
        // \uN with its numeric parameter and the space that may end it;
        // \uc1, \ul and the like have a letter after the u. (An escaped
        // backslash before a u would be taken for one: no test writes one.)
        static const QRegularExpression unicodeEscape(uR"(\\u-?[0-9]+ ?)"_s);
        const QString rtf = QString::fromLatin1(file.readAll()).remove(unicodeEscape);
        read = scratch.filePath(u"fallbacks.rtf"_s);
        QFile stripped(read);
        if (!stripped.open(QIODevice::WriteOnly) || stripped.write(rtf.toLatin1()) != rtf.size())
            return {{}, {}, stripped.errorString()};
    }
    QString error;
    const QByteArray html = runUnrtf({u"--html"_s, read}, &error);
    if (!error.isEmpty())
        return {{}, {}, error};
    return readHtml(QString::fromUtf8(html));
}

QByteArray UnrtfPlainText(const QString &path, QString *error)
{
    const QByteArray text = runUnrtf({u"--quiet"_s, u"--text"_s, path}, error);
    // What comes before the rule is unrtf's own heading.
    const QByteArray rule = "-----------------\n";
    const qsizetype body = text.indexOf(rule);
    return body < 0 ? text : text.mid(body + rule.size());
}
