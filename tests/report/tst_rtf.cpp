#include "engine/sign.h"
#include "report/reportdocument.h"
#include "report/richtextbox.h"
#include "report/rtfwriter.h"
#include "report/writereport.h"
#include "tests/support/libreoffice.h"
#include "tests/support/unrtf.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTextCursor>
#include <QTextDocument>

#include <csignal>
#ifndef Q_OS_WIN
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>
#endif
#ifdef Q_OS_LINUX
#include <poll.h>
#include <sys/inotify.h>
#include <sys/xattr.h>
#endif

using namespace Qt::Literals::StringLiterals;

namespace {

// What a reader must show for one character: '\n' stands for a paragraph end.
struct Expected {
    QChar ch;
    bool bold;
    QColor color;
};

QList<Expected> expectedFrom(const QList<ReportRun> &runs)
{
    QList<Expected> out;
    for (const ReportRun &run : runs) {
        QString text = run.Text;
        text.replace(u"\r\n"_s, u"\n"_s);
        for (const QChar ch : std::as_const(text))
            out.append({ch, run.Bold, run.Color});
    }
    return out;
}

void compareReadBack(const ReadBack &read, const QList<Expected> &expected)
{
    QString expectedText;
    for (const Expected &e : expected)
        expectedText += e.ch;
    QCOMPARE(read.text, expectedText);
    for (qsizetype i = 0; i < expected.size(); ++i) {
        if (expected[i].ch == u'\n')
            continue;
        const ReadChar &got = read.chars[i];
        const QByteArray where = "character " + QByteArray::number(i) + " '" + QString(expected[i].ch).toUtf8() + "'";
        QVERIFY2(got.bold == expected[i].bold, where.constData());
        QVERIFY2(got.color == expected[i].color, (where + " " + got.color.name().toUtf8()).constData());
        QVERIFY2(got.family == u"Verdana", (where + " " + got.family.toUtf8()).constData());
    }
}

// Text a user could put in the box that a careless writer would garble.
const QList<ReportRun> awkwardRuns = {
    {u"Back\\slash {braces} and }{ \\par not a command"_s, true, QColor(128, 0, 0)},
    {u" caf\u00e9 na\u00efve \u2013 \u201cquoted\u201d \u2018single\u2019 \u00a0\u20ac\r\n"_s, false, QColor(0, 0, 0)},
    {u"\u4e2d\u6587\u5b57 \uff01 \U0001F600 \U00010000 \u00ff\u0100?x"_s, true, QColor(0, 128, 255)},
    {u"\ttab and ends\r\n"_s, false, QColor(0, 0, 0)},
};

void fill(QTextDocument &document, const QList<ReportRun> &runs)
{
    document.setDefaultFont(ReportStyle::BaseFont());
    QTextCursor cursor(&document);
    for (const ReportRun &run : runs) {
        QTextCharFormat format;
        format.setFontWeight(run.Bold ? QFont::Bold : QFont::Normal);
        format.setForeground(run.Color);
        const QStringList parts = QString(run.Text).replace(u"\r\n"_s, u"\n"_s).split(u'\n');
        for (qsizetype i = 0; i < parts.size(); ++i) {
            if (i > 0)
                cursor.insertBlock(QTextBlockFormat(), format);
            cursor.insertText(parts[i], format);
        }
    }
}

bool writeFile(const QString &path, const QByteArray &contents)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(contents) == contents.size();
}

QByteArray contentsOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(none)");
}

QStringList everythingIn(const QString &folder)
{
    return QDir(folder).entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::System | QDir::Hidden, QDir::Name);
}

// Makes symbolic links, each "name -> where it points" (the name relative
// to the folder, where it points as the link holds it), and the folders
// they lie in.
bool makeLinks(const QString &folder, const QStringList &links)
{
    for (const QString &link : links) {
        const QString name = QDir(folder).filePath(link.section(u" -> "_s, 0, 0));
        if (!QDir().mkpath(QFileInfo(name).path()) || !QFile::link(link.section(u" -> "_s, 1), name))
            return false;
    }
    return true;
}

#ifndef Q_OS_WIN
// The program that saves a report as the program does (saveprobe), copied
// where any user may run it (the build tree may lie in root's home).
QString probe;

// Starts the probe saving a report of that many megabytes to path, with
// the umask given, as this user or as the one setpriv's options name.
void startSaving(QProcess &saving, const QString &path, int megabytes, const QStringList &asUser = {},
                 mode_t umask = 022)
{
    QStringList command{probe, path, QString::number(megabytes)};
    if (!asUser.isEmpty())
        command = QStringList{u"setpriv"_s} + asUser + QStringList{u"--"_s} + command;
    saving.setChildProcessModifier([umask] { ::umask(umask); });
    saving.start(command.takeFirst(), command);
}
#endif

#ifdef Q_OS_LINUX
// Watches a folder, as anyone on the machine may, for what happens to the
// new files a save makes there (".kemaris-" and six letters).
class SaveWatch {
public:
    SaveWatch(const QString &folder, uint32_t events) : m_folder(folder)
    {
        ::inotify_add_watch(m_watch, QFile::encodeName(folder).constData(), events);
    }
    SaveWatch(const SaveWatch &) = delete;
    SaveWatch &operator=(const SaveWatch &) = delete;
    ~SaveWatch() { ::close(m_watch); }

    // The save's files that something happened to, waiting up to ms for
    // the first.
    QStringList next(int ms)
    {
        pollfd ready = {m_watch, POLLIN, 0};
        if (::poll(&ready, 1, ms) <= 0)
            return {};
        alignas(inotify_event) char events[64 * 1024];
        const ssize_t length = ::read(m_watch, events, sizeof events);
        QStringList files;
        for (ssize_t at = 0; at < length;) {
            const auto *event = reinterpret_cast<const inotify_event *>(events + at);
            const QString file = m_folder + u'/' + QFile::decodeName(event->len > 0 ? event->name : "");
            if (event->len > 0 && QFileInfo(file).fileName().startsWith(u".kemaris-"_s) && !files.contains(file))
                files << file;
            at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
        }
        return files;
    }

private:
    QString m_folder;
    int m_watch = ::inotify_init1(IN_CLOEXEC);
};
#endif

} // namespace

class TestRtf : public QObject {
    Q_OBJECT
    QTemporaryDir tools;

private slots:
    void initTestCase()
    {
#ifndef Q_OS_WIN
        QVERIFY(tools.isValid());
        const QFile::Permissions everyoneRuns = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                                QFile::ReadGroup | QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther;
        QVERIFY(QFile::setPermissions(tools.path(), everyoneRuns));
        probe = tools.filePath(u"saveprobe"_s);
        QVERIFY(QFile::copy(QString::fromUtf8(SAVEPROBE), probe));
        QVERIFY(QFile::setPermissions(probe, everyoneRuns));
#endif
    }

    // What is written for each character, and what readers make of it:
    // unrtf reads the text back as it was, and where it sees only what
    // follows each \uN, as readers that do not know \uN do, it shows the
    // character in the run's code page (Western, or Arabic for a run of
    // Arabic), else a stand-in.
    void escapes_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QByteArray>("written");
        QTest::addColumn<QString>("withoutUnicode"); // what a reader without \uN shows
        QTest::newRow("backslash") << u"a\\b"_s << QByteArray("a\\\\b") << u"a\\b"_s;
        QTest::newRow("braces") << u"{x}"_s << QByteArray("\\{x\\}") << u"{x}"_s;
        QTest::newRow("Latin-1, the word going on")
            << u"Gl\u00fcck"_s << QByteArray("Gl\\u252\\'fcck") << u"Gl\u00fcck"_s;
        QTest::newRow("code page 1252 beyond Latin-1")
            << u"\u2013\u20ac\u0153"_s << QByteArray("\\u8211\\'96\\u8364\\'80\\u339\\'9c") << u"\u2013\u20ac\u0153"_s;
        QTest::newRow("a letter 1252 lacks: its base letter") << u"\u0151d"_s << QByteArray("\\u337\\'6fd") << u"od"_s;
        QTest::newRow("Arabic, in code page 1256")
            << u"\u062a\u0642\u0631\u064a\u0631"_s
            << QByteArray("\\u1578\\'ca\\u1602\\'de\\u1585\\'d1\\u1610\\'ed\\u1585\\'d1")
            << u"\u062a\u0642\u0631\u064a\u0631"_s;
        QTest::newRow("Arabic with a French letter and an Arabic digit")
            << u"\u0628 \u00e9 \u0663"_s << QByteArray("\\u1576\\'c8 \\u233\\'e9 \\u1635\\'33") << u"\u0628 \u00e9 3"_s;
        QTest::newRow("CJK") << u"\u4e2d"_s << QByteArray("\\u20013\\'3f") << u"?"_s;
        QTest::newRow("above 32767 is negative") << u"\uff01"_s << QByteArray("\\u-255\\'21") << u"!"_s;
        QTest::newRow("beyond U+FFFF: two halves")
            << u"\U0001F600"_s << QByteArray("\\u-10179\\'3f\\u-8704\\'3f") << u"??"_s;
        QTest::newRow("tab") << u"a\tb"_s << QByteArray("a\\tab b") << u"a\tb"_s;
    }
    void escapes()
    {
        QFETCH(QString, text);
        QFETCH(QByteArray, written);
        QFETCH(QString, withoutUnicode);
        QTextDocument document;
        QTextCursor(&document).insertText(text);
        const QByteArray rtf = RtfFromDocument(document);
        QVERIFY2(rtf.contains(" " + written + "\n}"), rtf.constData());
        // Everything written is 7-bit: nothing depends on the reader's code page.
        for (const char c : rtf)
            QVERIFY(static_cast<unsigned char>(c) < 0x80);

        if (const QString why = ReadersOutOfReach(); !why.isEmpty())
            QSKIP(qPrintable(why));
        if (text.contains(u'\t'))
            return; // unrtf shows a tab as blanks up to the next tab stop
        QTemporaryDir dir;
        const QString path = dir.filePath(u"escapes.rtf"_s);
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write(rtf) == rtf.size());
        file.close();
        const UnrtfRead read = ReadWithUnrtf(path);
        QVERIFY2(read.error.isEmpty(), qPrintable(read.error));
        QCOMPARE(read.text, text);
        const UnrtfRead fallbacks = ReadWithUnrtf(path, UnrtfSees::FallbacksOnly);
        QVERIFY2(fallbacks.error.isEmpty(), qPrintable(fallbacks.error));
        QCOMPARE(fallbacks.text, withoutUnicode);
    }

    void headerNamesFontsAndColours()
    {
        FillSignProfile(Sign::Geb);
        RichTextBox box;
        WriteReport(box, DisplayName(Sign::Geb));
        const QByteArray rtf = RtfFromDocument(*box.document());
        QVERIFY(rtf.startsWith("{\\rtf1\\ansi"));
        // One font, Verdana, the base font of the whole report.
        const QByteArray fontTable = rtf.mid(rtf.indexOf("{\\fonttbl"), rtf.indexOf("}}") - rtf.indexOf("{\\fonttbl"));
        QCOMPARE(QString::fromLatin1(fontTable).count(QRegularExpression(u"\\{\\\\f\\d"_s)), 1);
        QVERIFY(fontTable.endsWith(" Verdana;"));
        // Entry 0 is "auto"; the report's two colours follow.
        QVERIFY(rtf.contains("{\\colortbl ;\\red128\\green0\\blue0;\\red0\\green0\\blue0;}"));
        QVERIFY(rtf.contains("\\fs20"));
        QCOMPARE(rtf.count("\\par\n"), box.document()->blockCount() - 1);
        QCOMPARE(rtf.count('{'), rtf.count('}'));
    }

    // LibreOffice reads every sign's saved report back as we meant it, and
    // awkward text round-trips character for character.
    void libreOfficeReadsWhatWeWrite()
    {
        QTemporaryDir dir;
        QStringList paths;
        QHash<QString, QList<Expected>> expected;
        for (const Sign sign : AllSigns) {
            FillSignProfile(sign);
            RichTextBox box;
            WriteReport(box, DisplayName(sign));
            // A selection does not narrow what is saved.
            QTextCursor cursor = box.textCursor();
            cursor.setPosition(5);
            cursor.setPosition(40, QTextCursor::KeepAnchor);
            box.setTextCursor(cursor);
            const QString path = dir.filePath(QString::number(SignNumber(sign)) + u".rtf"_s);
            const SaveResult saved = box.SaveFile(path);
            QVERIFY2(saved.ok, qPrintable(saved.error));
            paths << path;
            expected.insert(path, expectedFrom(ComposeReport(ProfileOf(sign), DisplayName(sign))));
        }
        QTextDocument awkward;
        fill(awkward, awkwardRuns);
        const QString awkwardPath = dir.filePath(u"awkward.rtf"_s);
        QVERIFY(SaveRtfFile(awkward, awkwardPath).ok);
        paths << awkwardPath;
        expected.insert(awkwardPath, expectedFrom(awkwardRuns));

        if (const QString why = ReadersOutOfReach(); !why.isEmpty())
            QSKIP(qPrintable(why));
        QString error;
        const QHash<QString, ReadBack> read = ReadWithLibreOffice(paths, &error);
        QVERIFY2(!read.isEmpty(), qPrintable(error));
        for (const QString &path : std::as_const(paths)) {
            qInfo() << "reading back" << path;
            compareReadBack(read.value(path), expected.value(path));
            if (QTest::currentTestFailed())
                return;
        }
    }

    // A save that fails says why and changes nothing: no file is left
    // behind, and links stay as they were.
    void failureIsReportedAndNothingIsLeft_data()
    {
        QTest::addColumn<QString>("named");     // relative to the scratch folder
        QTest::addColumn<QStringList>("links"); // "name -> where it points"
        QTest::newRow("folder that does not exist") << u"missing-folder/report.rtf"_s << QStringList();
        QTest::newRow("a loop of links") << u"a.rtf"_s << QStringList{u"a.rtf -> b.rtf"_s, u"b.rtf -> a.rtf"_s};
    }
    void failureIsReportedAndNothingIsLeft()
    {
        QFETCH(QString, named);
        QFETCH(QStringList, links);
#ifdef Q_OS_WIN
        if (!links.isEmpty())
            QSKIP("Windows: symbolic links need a privilege no test has");
#endif
        QTemporaryDir dir;
        QVERIFY(makeLinks(dir.path(), links));
        const QStringList before = everythingIn(dir.path());
        QTextDocument document;
        fill(document, awkwardRuns);
        const SaveResult result = SaveRtfFile(document, dir.filePath(named));
        QVERIFY(!result.ok);
        QVERIFY(!result.error.isEmpty());
        QCOMPARE(everythingIn(dir.path()), before);
        for (const QString &link : std::as_const(links))
            QVERIFY(QFileInfo(dir.filePath(link.section(u" -> "_s, 0, 0))).isSymLink());
    }

    // A file is saved whole under any name the file system takes, a new
    // one or one replacing another (then keeping its permissions, where
    // files have them), and through a symbolic link, or a chain of them, to
    // the file at its end, whether or not that exists yet; the links stay,
    // and nothing else is left in the folder.
    void savesUnderAnyName_data()
    {
        QTest::addColumn<int>("length"); // of the file's name, in bytes
        QTest::addColumn<bool>("replacing");
        QTest::addColumn<QStringList>("links"); // "name -> where it points"; the save goes to the first
        for (const int length : {10, 249, 255}) {
            QTest::addRow("%d bytes, new", length) << length << false << QStringList();
            QTest::addRow("%d bytes, replacing", length) << length << true << QStringList();
        }
        QTest::newRow("link to an existing file") << 10 << true << QStringList{u"link.rtf -> <file>"_s};
        QTest::newRow("dangling link") << 10 << false << QStringList{u"link.rtf -> <file>"_s};
        // Each link read from the folder that holds it.
        const QStringList relative{u"link.rtf -> sub/mid.rtf"_s, u"sub/mid.rtf -> ../<name>"_s};
        const QStringList absolute{u"link.rtf -> <dir>/sub/mid.rtf"_s, u"sub/mid.rtf -> <file>"_s};
        QTest::newRow("chain of relative links") << 10 << true << relative;
        QTest::newRow("chain of absolute links") << 10 << true << absolute;
        QTest::newRow("chain to a file not there yet") << 10 << false << relative;
        // ".." after a linked folder leads out of the folder linked to.
        QTest::newRow("chain through a linked folder")
            << 10 << true
            << QStringList{u"link.rtf -> linked/mid.rtf"_s, u"linked -> sub/deep"_s,
                           u"sub/deep/mid.rtf -> ../../<name>"_s};
    }
    void savesUnderAnyName()
    {
        QFETCH(int, length);
        QFETCH(bool, replacing);
        QFETCH(QStringList, links);
#ifdef Q_OS_WIN
        if (!links.isEmpty())
            QSKIP("Windows: symbolic links need a privilege no test has");
#endif
        QTemporaryDir dir;
        const QString name = QString(length - 4, u'n') + u".rtf"_s;
        const QString target = dir.filePath(name);
        if (replacing) {
            QVERIFY(writeFile(target, "the report saved before"));
            QVERIFY(QFile::setPermissions(target, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup));
        }
        links.replaceInStrings(u"<file>"_s, target).replaceInStrings(u"<name>"_s, name);
        links.replaceInStrings(u"<dir>"_s, dir.path());
        QVERIFY(makeLinks(dir.path(), links));
        const QString path = links.isEmpty() ? target : dir.filePath(links.first().section(u" -> "_s, 0, 0));
        QTextDocument document;
        fill(document, awkwardRuns);

        const SaveResult result = SaveRtfFile(document, path);

        QVERIFY2(result.ok, qPrintable(result.error));
        QVERIFY(contentsOf(target).startsWith("{\\rtf1"));
#ifndef Q_OS_WIN // where files have owner, group and other permissions
        if (replacing) {
            QCOMPARE(QFile::permissions(target) & (QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup |
                                                   QFile::WriteGroup | QFile::ReadOther | QFile::WriteOther),
                     QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup);
        }
#endif
        QStringList expected{name};
        for (const QString &link : std::as_const(links)) {
            const QString linkName = link.section(u" -> "_s, 0, 0);
            QVERIFY2(QFileInfo(dir.filePath(linkName)).isSymLink(), qPrintable(linkName));
            expected << linkName.section(u'/', 0, 0);
        }
        expected.removeDuplicates();
        expected.sort();
        QCOMPARE(everythingIn(dir.path()), expected);
    }

    // Saving over a file keeps who may read it: its owner and group where
    // the saving user may give them (root may; an ordinary user may keep a
    // group they are in), and its permissions, a group that cannot stay
    // keeping none beyond those of others. A file that may be written but
    // not replaced (another user's, in a folder such as /tmp) is written
    // over and keeps all it had; one that may not be written either is
    // left as it was.
    void keepsWhoMayReadIt_data()
    {
        QTest::addColumn<QStringList>("savedBy"); // setpriv's options; none: root
        QTest::addColumn<QString>("folder");      // root's, nobody's, or sticky: everyone's, with the sticky bit
        QTest::addColumn<uint>("owner");          // the file's, before and after
        QTest::addColumn<uint>("group");
        QTest::addColumn<uint>("mode");
        QTest::addColumn<uint>("keptGroup");
        QTest::addColumn<uint>("keptMode");
        QTest::addColumn<bool>("saves");
        const QStringList nobody{u"--reuid=65534"_s, u"--regid=65534"_s, u"--clear-groups"_s};
        const QStringList nobodyInUsers{u"--reuid=65534"_s, u"--regid=65534"_s, u"--groups=100"_s};
        QTest::newRow("as root: nobody's 600 file")
            << QStringList() << u"root's"_s << 65534U << 65534U << 0600U << 65534U << 0600U << true;
        QTest::newRow("as root: a group not the owner's")
            << QStringList() << u"root's"_s << 65534U << 100U << 0640U << 100U << 0640U << true;
        QTest::newRow("as nobody: a group it is in")
            << nobodyInUsers << u"nobody's"_s << 65534U << 100U << 0640U << 100U << 0640U << true;
        QTest::newRow("as nobody: a group it is not in")
            << nobody << u"nobody's"_s << 65534U << 100U << 0640U << 65534U << 0600U << true;
        QTest::newRow("as nobody: root's 666 file in a sticky folder")
            << nobody << u"sticky"_s << 0U << 0U << 0666U << 0U << 0666U << true;
        QTest::newRow("as nobody: root's 644 file in a sticky folder")
            << nobody << u"sticky"_s << 0U << 0U << 0644U << 0U << 0644U << false;
    }
    void keepsWhoMayReadIt()
    {
#ifdef Q_OS_WIN
        QSKIP("Windows: files have no owner, group and permissions of this kind");
#else
        if (::geteuid() != 0)
            QSKIP("needs root: to give files to another user, and to save as another user");
        QFETCH(QStringList, savedBy);
        QFETCH(QString, folder);
        QFETCH(uint, owner);
        QFETCH(uint, group);
        QFETCH(uint, mode);
        QFETCH(uint, keptGroup);
        QFETCH(uint, keptMode);
        QFETCH(bool, saves);
        QTemporaryDir dir;
        QCOMPARE(::chmod(QFile::encodeName(dir.path()).constData(), 0755), 0);
        const QString where = dir.filePath(u"folder"_s);
        QVERIFY(QDir().mkdir(where));
        const QByteArray whereName = QFile::encodeName(where);
        if (folder == u"nobody's"_s)
            QCOMPARE(::chown(whereName.constData(), 65534, 65534), 0);
        QCOMPARE(::chmod(whereName.constData(), folder == u"sticky"_s ? 01777 : 0700), 0);
        const QString path = where + u"/report.rtf"_s;
        const QByteArray pathName = QFile::encodeName(path);
        QVERIFY(writeFile(path, "the report saved before"));
        QCOMPARE(::chown(pathName.constData(), owner, group), 0);
        QCOMPARE(::chmod(pathName.constData(), mode), 0);

        QProcess saving;
        startSaving(saving, path, 1, savedBy);
        QVERIFY(saving.waitForFinished(120000));
        const QString said = QString::fromUtf8(saving.readAll()).trimmed();
        if (saves)
            QCOMPARE(said, u"saved"_s);
        else
            QVERIFY2(said != u"saved"_s && !said.isEmpty(), qPrintable(said));

        struct stat saved = {};
        QCOMPARE(::stat(pathName.constData(), &saved), 0);
        QCOMPARE(uint(saved.st_uid), owner);
        QCOMPARE(uint(saved.st_gid), keptGroup);
        QCOMPARE(QString::number(saved.st_mode & 07777, 8), QString::number(keptMode, 8));
        if (saves)
            QVERIFY(contentsOf(path).startsWith("{\\rtf1"));
        else
            QCOMPARE(contentsOf(path), QByteArray("the report saved before"));
        QCOMPARE(everythingIn(where), QStringList{u"report.rtf"_s});
#endif
    }

    // The new file a save writes is at no moment open to more people than
    // the file it replaces (here one for its owner alone, saved with the
    // umask of 022 that would give a new file 644): anyone watching the
    // folder finds it so from the start.
    void newFileIsNeverOpenToMore()
    {
#ifndef Q_OS_LINUX
        QSKIP("watching a folder takes Linux's inotify");
#else
        QTemporaryDir dir;
        const QString path = dir.filePath(u"report.rtf"_s);
        QVERIFY(writeFile(path, "the report saved before"));
        QVERIFY(QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner));
        SaveWatch watch(dir.path(), IN_CREATE | IN_MODIFY | IN_ATTRIB);

        QProcess saving;
        startSaving(saving, path, 30, {}, 022);
        QStringList seen; // the permissions found, in octal
        const QDeadlineTimer deadline(120000);
        while (saving.state() != QProcess::NotRunning && !deadline.hasExpired()) {
            for (const QString &file : watch.next(50)) {
                struct stat st = {};
                if (::lstat(QFile::encodeName(file).constData(), &st) == 0)
                    seen << QString::number(st.st_mode & 0777, 8);
            }
            saving.waitForFinished(1);
        }

        QCOMPARE(QString::fromUtf8(saving.readAll()).trimmed(), u"saved"_s);
        QVERIFY2(!seen.isEmpty(), "the save's new file was never seen");
        seen.removeDuplicates();
        QCOMPARE(seen.join(u' '), u"600"_s);
        struct stat saved = {};
        QCOMPARE(::stat(QFile::encodeName(path).constData(), &saved), 0);
        QCOMPARE(QString::number(saved.st_mode & 07777, 8), u"600"_s);
#endif
    }

    // A save that a signal ends (kill, Ctrl+C, the terminal closing) leaves
    // no copy of the report behind, and the file it was to replace as it
    // was; the program still ends as the signal asks.
    void signalLeavesNothingBehind_data()
    {
        QTest::addColumn<QString>("signal");
        for (const char *name : {"TERM", "INT", "HUP"})
            QTest::newRow(name) << QString::fromLatin1(name);
    }
    void signalLeavesNothingBehind()
    {
#ifdef Q_OS_WIN
        QSKIP("Windows has no signals that end a program this way");
#elif !defined(Q_OS_LINUX)
        QSKIP("watching a folder takes Linux's inotify");
#else
        QFETCH(QString, signal);
        const int number = signal == u"TERM"_s ? SIGTERM : signal == u"INT"_s ? SIGINT : SIGHUP;
        QTemporaryDir dir;
        const QString path = dir.filePath(u"report.rtf"_s);
        // Until the signal comes while the save's new file is there: a fast
        // disk may see a save through before the test stops it.
        bool caught = false;
        for (int tries = 0; tries < 3 && !caught; ++tries) {
            QVERIFY(writeFile(path, "the report saved before"));
            SaveWatch watch(dir.path(), IN_CREATE);
            QProcess saving;
            startSaving(saving, path, 30);
            QStringList files;
            const QDeadlineTimer deadline(120000);
            while (files.isEmpty() && saving.state() != QProcess::NotRunning && !deadline.hasExpired()) {
                files = watch.next(100);
                saving.waitForFinished(1);
            }
            QVERIFY2(!files.isEmpty(), "the save's new file was never seen");
            // Stopped, to know it is still saving when the signal comes.
            ::kill(static_cast<pid_t>(saving.processId()), SIGSTOP);
            caught = QFileInfo::exists(files.first());
            if (caught)
                ::kill(static_cast<pid_t>(saving.processId()), number);
            ::kill(static_cast<pid_t>(saving.processId()), SIGCONT);
            QVERIFY(saving.waitForFinished(120000));
            if (caught) {
                QCOMPARE(saving.exitStatus(), QProcess::CrashExit);
                QCOMPARE(saving.exitCode(), number);
            }
        }
        QVERIFY2(caught, "every save was through before the signal");
        QCOMPARE(contentsOf(path), QByteArray("the report saved before"));
        QCOMPARE(everythingIn(dir.path()), QStringList{u"report.rtf"_s});
#endif
    }

    // Extended attributes stay with a file saved over: the user's own, and
    // an access list (here one that lets nobody read it).
    void keepsExtendedAttributes_data()
    {
        QTest::addColumn<QByteArray>("name");
        QTest::addColumn<QByteArray>("value");
        QTest::newRow("user attribute") << QByteArray("user.kemaris.note") << QByteArray("kept");
        // Version 2, then each entry's tag, permissions and user: the
        // owner rw, nobody r, the group r, the mask r, others nothing.
        QTest::newRow("access list") << QByteArray("system.posix_acl_access")
                                     << QByteArray::fromHex("02000000"
                                                            "01000600ffffffff"
                                                            "02000400feff0000"
                                                            "04000400ffffffff"
                                                            "10000400ffffffff"
                                                            "20000000ffffffff");
    }
    void keepsExtendedAttributes()
    {
#ifndef Q_OS_LINUX
        QSKIP("extended attributes as Linux has them");
#else
        QFETCH(QByteArray, name);
        QFETCH(QByteArray, value);
        QTemporaryDir dir;
        const QString path = dir.filePath(u"report.rtf"_s);
        const QByteArray pathName = QFile::encodeName(path);
        QVERIFY(writeFile(path, "the report saved before"));
        QCOMPARE(::chmod(pathName.constData(), 0640), 0);
        if (::setxattr(pathName.constData(), name.constData(), value.constData(), value.size(), 0) != 0) {
            QSKIP(qPrintable(u"the test folder's file system takes no %1 attribute here: %2"_s.arg(
                QString::fromLatin1(name), qt_error_string(errno))));
        }
        QTextDocument document;
        fill(document, awkwardRuns);

        const SaveResult result = SaveRtfFile(document, path);

        QVERIFY2(result.ok, qPrintable(result.error));
        QByteArray kept(value.size() + 64, '\0');
        const ssize_t length = ::getxattr(pathName.constData(), name.constData(), kept.data(), kept.size());
        QVERIFY2(length >= 0, qPrintable(qt_error_string(errno)));
        kept.truncate(length);
        QCOMPARE(kept.toHex(), value.toHex());
        struct stat saved = {};
        QCOMPARE(::stat(pathName.constData(), &saved), 0);
        QCOMPARE(QString::number(saved.st_mode & 07777, 8), u"640"_s);
        QVERIFY(contentsOf(path).startsWith("{\\rtf1"));
#endif
    }

    // A write that fails half way (here: the file-size limit, which holds
    // even for root) leaves the file that was there untouched.
    void failedWriteKeepsTheExistingFile()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(u"report.rtf"_s);
        {
            QFile old(path);
            QVERIFY(old.open(QIODevice::WriteOnly));
            old.write("the report saved before");
        }
        FillSignProfile(Sign::Seth);
        RichTextBox box;
        WriteReport(box, DisplayName(Sign::Seth));

#ifdef Q_OS_WIN
        QSKIP("Windows has no file-size limit (setrlimit) to stop a write half way");
#else
        rlimit before{};
        QCOMPARE(getrlimit(RLIMIT_FSIZE, &before), 0);
        const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit small = before;
        small.rlim_cur = 512;
        QCOMPARE(setrlimit(RLIMIT_FSIZE, &small), 0);
        const SaveResult result = box.SaveFile(path);
        setrlimit(RLIMIT_FSIZE, &before);
        std::signal(SIGXFSZ, previousHandler);

        QVERIFY(!result.ok);
        QVERIFY(!result.error.isEmpty());
        QFile old(path);
        QVERIFY(old.open(QIODevice::ReadOnly));
        QCOMPARE(old.readAll(), QByteArray("the report saved before"));
        QCOMPARE(QDir(dir.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries), QStringList{u"report.rtf"_s});
#endif
    }
};

QTEST_MAIN(TestRtf)
#include "tst_rtf.moc"
