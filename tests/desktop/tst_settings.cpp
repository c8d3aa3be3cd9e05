// The per-user settings file: what a crash, a power cut or another program
// can leave in its place never makes the program wait, never reads as a
// stored value unless it is one, and is never written over.
#include "desktop/desktop.h"
#include "desktop/settingsfile.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSettings>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QTest>

#ifndef Q_OS_WIN
#include <sys/stat.h>
#endif

#include <chrono>
#include <future>
#include <thread>

using namespace Qt::Literals::StringLiterals;

namespace {

const QString Organization = u"Lorvane Softwares"_s;
const QString Application = u"tst_settings"_s;

// Runs work on a thread of its own and waits at most a few seconds for it:
// a read of a named pipe would otherwise hang the test for good. Whether it
// finished in time is the answer (a generous bound: "did not hang", not a
// speed target).
template <typename Work> bool finishesInTime(Work work)
{
    auto task = std::make_shared<std::packaged_task<void()>>(std::move(work));
    std::future<void> done = task->get_future();
    std::thread([task] { (*task)(); }).detach();
    return done.wait_for(std::chrono::seconds(10)) == std::future_status::ready;
}

// Where the settings are kept: the file QSettings keeps for the program
// (on Windows the registry key), where earlier versions kept them.
QString settingsPath(const QString &application = Application)
{
    return QSettings(QSettings::NativeFormat, QSettings::UserScope, Organization, application).fileName();
}

[[maybe_unused]] QByteArray contents(const QString &path) // unused where the registry keeps them
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class TestSettings : public QObject {
    Q_OBJECT
    QTemporaryDir config;

private slots:
    void initTestCase()
    {
        QVERIFY(config.isValid());
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(config.path()));
    }
    void init()
    {
        QDir(config.path()).removeRecursively();
        QDir().mkpath(config.path());
#ifdef Q_OS_WIN
        // The registry is the user's own: only this test's keys are cleared.
        for (const QString &application : {Application, Application + u"-other"_s})
            QSettings(QSettings::NativeFormat, QSettings::UserScope, Organization, application).clear();
#endif
    }

    // The file is the one QSettings keeps for the program, so values stored
    // by earlier versions are found.
    void sameFileAsQSettings()
    {
        const SettingsFile file(Organization, Application);
        QVERIFY(file.write(u"Settings"_s, u"Key"_s, u"value"_s));
        QCOMPARE(file.read(u"Settings"_s, u"Key"_s), u"value"_s);
        // Windows keeps it in the registry, QSettings' store there.
        QCOMPARE(QSettings(QSettings::NativeFormat, QSettings::UserScope, Organization, Application)
                     .value(u"Settings/Key"_s)
                     .toString(),
                 u"value"_s);
#ifndef Q_OS_WIN
        QVERIFY(settingsPath().startsWith(config.path()));
        QCOMPARE(QSettings(settingsPath(), QSettings::IniFormat).value(u"Settings/Key"_s).toString(), u"value"_s);
        QVERIFY(!QFileInfo::exists(settingsPath() + u".lock"_s));
#endif
    }

    // The program's store: a value is written when it is set, and reads
    // back at once, in this session and the next; keys and applications
    // keep apart.
    void programStore()
    {
        const QString other = Application + u"-other"_s;
        {
            QtDesktop desktop;
            desktop.writeSetting(Application, u"Settings"_s, u"Key"_s, u"first"_s);
            QCOMPARE(SettingsFile(Organization, Application).read(u"Settings"_s, u"Key"_s), u"first"_s);
            desktop.writeSetting(Application, u"Settings"_s, u"Key"_s, u"last"_s);
            desktop.writeSetting(other, u"Settings"_s, u"Key"_s, u"other"_s);
            desktop.writeSetting(Application, u"Section"_s, u"Key"_s, u"second section"_s);
            QCOMPARE(desktop.readSetting(Application, u"Settings"_s, u"Key"_s), u"last"_s);
            QCOMPARE(desktop.readSetting(Application, u"Settings"_s, u"Missing"_s), QString());
        }
        const SettingsFile file(Organization, Application);
        QCOMPARE(file.read(u"Settings"_s, u"Key"_s), u"last"_s);
        QCOMPARE(file.read(u"Section"_s, u"Key"_s), u"second section"_s);
        QCOMPARE(SettingsFile(Organization, other).read(u"Settings"_s, u"Key"_s), u"other"_s);
        QVERIFY(!QFileInfo::exists(settingsPath() + u".lock"_s));
        QCOMPARE(QtDesktop().readSetting(Application, u"Settings"_s, u"Key"_s), u"last"_s);
    }

    // A value the disk refuses (here a folder stands in the file's place)
    // still reads back as set for the rest of the session: the update
    // reminder, asked twice at start, gets one answer. The next session
    // finds nothing stored.
    void programStoreWhenTheDiskRefuses()
    {
#ifdef Q_OS_WIN
        QSKIP("Windows keeps settings in the registry: no file whose place a folder could take");
#endif
        const QString path = settingsPath();
        QVERIFY(QDir().mkpath(path));
        {
            QtDesktop desktop;
            desktop.writeSetting(Application, u"Settings"_s, u"Key"_s, u"set"_s);
            QCOMPARE(desktop.readSetting(Application, u"Settings"_s, u"Key"_s), u"set"_s);
        }
        QVERIFY(QFileInfo(path).isDir());
        QCOMPARE(QtDesktop().readSetting(Application, u"Settings"_s, u"Key"_s), QString());
    }

    // A settings file swollen far beyond what the program ever writes (by
    // another program, or a fault of the disk) is read as far as the
    // program's settings go; the rest is no setting and is not read, and a
    // write leaves the file the size settings are.
    void overlongFile()
    {
#ifdef Q_OS_WIN
        QSKIP("Windows keeps settings in the registry: no file to swell");
#else
        const SettingsFile file(Organization, Application);
        const QString path = settingsPath();
        QVERIFY(QDir().mkpath(QFileInfo(path).absolutePath()));
        QVERIFY(file.write(u"Settings"_s, u"Key"_s, u"stored"_s));
        {
            QFile swollen(path);
            QVERIFY(swollen.open(QIODevice::Append));
            const QByteArray junk = QByteArray(1000, 'x').append('\n');
            for (int line = 0; line < 20000; ++line) { // 20 MB of keys
                const QByteArray key = "junk" + QByteArray::number(line) + '=';
                QVERIFY(swollen.write(key) == key.size() && swollen.write(junk) == junk.size());
            }
            QVERIFY(swollen.write("[Late]\nKey=late\n") > 0);
        }
        QCOMPARE(file.read(u"Settings"_s, u"Key"_s), u"stored"_s);
        QCOMPARE(file.read(u"Late"_s, u"Key"_s), QString()); // beyond what is read
        QVERIFY(file.write(u"Settings"_s, u"Key"_s, u"new"_s));
        QCOMPARE(file.read(u"Settings"_s, u"Key"_s), u"new"_s);
        QVERIFY2(QFileInfo(path).size() < qint64(64) * 1024, qPrintable(QString::number(QFileInfo(path).size())));
        QCOMPARE(QDir(QFileInfo(path).absolutePath()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::Hidden),
                 QStringList{QFileInfo(path).fileName()});
#endif
    }

    void leftovers_data()
    {
        QTest::addColumn<QString>("leftover");
        QTest::addColumn<bool>("valueKept"); // the stored value still reads back
        QTest::addColumn<bool>("writes");    // a new value can be stored
        QTest::newRow("empty lock") << u"empty lock"_s << true << true;
        QTest::newRow("junk lock") << u"junk lock"_s << true << true;
        QTest::newRow("lock of a writer that has gone") << u"gone lock"_s << true << true;
        QTest::newRow("folder where the lock goes") << u"lock folder"_s << false << false;
        QTest::newRow("folder in place of the settings") << u"settings folder"_s << false << false;
        QTest::newRow("named pipe in place of the settings") << u"settings pipe"_s << false << false;
    }
    void leftovers()
    {
#ifdef Q_OS_WIN
        QSKIP("Windows keeps settings in the registry: no lock or file to leave behind");
#else
        QFETCH(QString, leftover);
        QFETCH(bool, valueKept);
        QFETCH(bool, writes);
        const SettingsFile file(Organization, Application);
        const QString path = settingsPath();
        const QString lock = path + u".lock"_s;
        QVERIFY(QDir().mkpath(QFileInfo(path).absolutePath()));
        if (!leftover.startsWith(u"settings"_s))
            QVERIFY(file.write(u"Settings"_s, u"Key"_s, u"stored"_s));

        const auto writeLock = [&](const QByteArray &bytes) {
            QFile f(lock);
            return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
        };
        if (leftover == u"empty lock"_s) {
            QVERIFY(writeLock({}));
        } else if (leftover == u"junk lock"_s) {
            QVERIFY(writeLock("\x01\x02 no lock here \xff"));
        } else if (leftover == u"gone lock"_s) {
            QProcess gone;
            gone.start(u"/bin/true"_s, {});
            QVERIFY(gone.waitForStarted());
            const qint64 pid = gone.processId();
            QVERIFY(gone.waitForFinished());
            QVERIFY(
                writeLock(QByteArray::number(pid) + "\ntst_settings\n" + QSysInfo::machineHostName().toUtf8() + '\n'));
        } else if (leftover == u"lock folder"_s) {
            QVERIFY(QDir().mkdir(lock));
        } else if (leftover == u"settings folder"_s) {
            QVERIFY(QDir().mkdir(path));
        } else if (leftover == u"settings pipe"_s) {
            QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        }

        QString read;
        QVERIFY(finishesInTime([&] { read = file.read(u"Settings"_s, u"Key"_s); }));
        QCOMPARE(read, valueKept ? u"stored"_s : QString());

        bool written = false;
        QVERIFY(finishesInTime([&] { written = file.write(u"Settings"_s, u"Key"_s, u"new"_s); }));
        QCOMPARE(written, writes);
        QString after;
        QVERIFY(finishesInTime([&] { after = file.read(u"Settings"_s, u"Key"_s); }));
        QCOMPARE(after, writes ? u"new"_s : (valueKept ? u"stored"_s : QString()));

        // What is not the program's own regular file is left as it was.
        const QFileInfo settingsInfo(path), lockInfo(lock);
        if (leftover == u"settings folder"_s)
            QVERIFY(settingsInfo.isDir());
        if (leftover == u"lock folder"_s)
            QVERIFY(lockInfo.isDir());
        if (leftover == u"settings pipe"_s) {
            struct stat st = {};
            QCOMPARE(::lstat(QFile::encodeName(path).constData(), &st), 0);
            QVERIFY(S_ISFIFO(st.st_mode));
        }
        if (writes)
            QVERIFY(!lockInfo.exists()); // taken over, then let go
        if (leftover == u"lock folder"_s)
            QVERIFY(contents(path).contains("stored"));
#endif
    }
};

QTEST_GUILESS_MAIN(TestSettings)
#include "tst_settings.moc"
