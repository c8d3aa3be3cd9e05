// The program's command line, as a person meets it in a terminal: the real
// program, started in a scratch home of its own.
#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

namespace {

struct Ended {
    int status = -1;
    QString out, err;
};

} // namespace

class TestCommandLine : public QObject {
    Q_OBJECT
    QTemporaryDir home;

    QProcessEnvironment environment(bool display) const
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        for (const QString &name : {u"DISPLAY"_s, u"WAYLAND_DISPLAY"_s, u"QT_QPA_PLATFORM"_s})
            env.remove(name);
        if (display)
            env.insert(u"QT_QPA_PLATFORM"_s, u"offscreen"_s);
        const QDir scratch(home.path());
        env.insert(u"HOME"_s, home.path());
        env.insert(u"XDG_RUNTIME_DIR"_s, scratch.filePath(u"runtime"_s));
        env.insert(u"XDG_CONFIG_HOME"_s, scratch.filePath(u"config"_s));
        env.insert(u"XDG_DATA_HOME"_s, scratch.filePath(u"data"_s));
        return env;
    }

    Ended run(const QStringList &arguments, bool display)
    {
        QProcess program;
        program.setProcessEnvironment(environment(display));
        program.start(QString::fromUtf8(KEMARIS), arguments);
        if (!program.waitForFinished(20000)) {
            program.kill();
            program.waitForFinished();
            return {};
        }
        if (program.exitStatus() != QProcess::NormalExit)
            return {};
        // Windows ends text lines with CR LF.
        const auto text = [](const QByteArray &bytes) {
            return QString::fromLocal8Bit(bytes).replace(u"\r\n"_s, u"\n"_s);
        };
        return {program.exitCode(), text(program.readAllStandardOutput()), text(program.readAllStandardError())};
    }

    // Nothing was left where the program keeps its lock and its setting.
    void leftNothing()
    {
        for (const QString &folder : {u"runtime"_s, u"config"_s})
            QCOMPARE(QDir(QDir(home.path()).filePath(folder)).entryList(QDir::NoDotAndDotDot | QDir::AllEntries),
                     QStringList());
    }

private slots:
    void init()
    {
        QVERIFY(home.isValid());
        QDir scratch(home.path());
        QVERIFY(scratch.removeRecursively() && scratch.mkpath(home.path()));
        QVERIFY(scratch.mkpath(u"runtime"_s) && scratch.mkpath(u"config"_s));
        QVERIFY(QFile::setPermissions(scratch.filePath(u"runtime"_s),
                                      QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    }

    // --help and --version answer at once, without a display, and start
    // nothing.
    void information_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("expected"); // what standard output starts with
        for (const QString &help : {u"--help"_s, u"-h"_s})
            QTest::newRow(qPrintable(help)) << QStringList{help} << u"Usage: "_s;
        for (const QString &version : {u"--version"_s, u"-v"_s})
            QTest::newRow(qPrintable(version)) << QStringList{version} << u"Kemaris 2.10\n"_s;
        QTest::newRow("--version after a Qt option")
            << QStringList{u"-platform"_s, u"xcb"_s, u"--version"_s} << u"Kemaris 2.10\n"_s;
    }
    void information()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, expected);
        const Ended ended = run(arguments, false);
        QCOMPARE(ended.status, 0);
        QVERIFY2(ended.out.startsWith(expected), qPrintable(ended.out));
        QCOMPARE(ended.err, QString());
        if (expected == u"Usage: "_s) {
            QVERIFY(ended.out.contains(u"--version"_s));
            QVERIFY(ended.out.contains(u"-platform"_s));
        }
        leftNothing();
    }

    // A command line the program does not take is told with the usage,
    // once Qt has taken its own options from it.
    void refused_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("told");
        QTest::newRow("unknown option") << QStringList{u"--bogus"_s} << u"kemaris: Unknown option 'bogus'."_s;
        QTest::newRow("unknown option after Qt's")
            << QStringList{u"-style"_s, u"fusion"_s, u"-x"_s} << u"kemaris: Unknown option 'x'."_s;
        QTest::newRow("an argument") << QStringList{u"report.rtf"_s} << u"kemaris: Unexpected argument 'report.rtf'."_s;
    }
    void refused()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, told);
        const Ended ended = run(arguments, true);
        QCOMPARE(ended.status, 2);
        QVERIFY2(ended.err.startsWith(told + u"\n\nUsage: "_s), qPrintable(ended.err));
        QCOMPARE(ended.out, QString());
        leftNothing();
    }

    // Qt's own options still work: the program starts with them.
    void qtOptions()
    {
        QProcess program;
        program.setProcessEnvironment(environment(false));
        program.start(QString::fromUtf8(KEMARIS), {u"-platform"_s, u"offscreen"_s, u"-style"_s, u"fusion"_s});
        QVERIFY(program.waitForStarted());
        QVERIFY2(!program.waitForFinished(3000), qPrintable(QString::fromLocal8Bit(program.readAllStandardError())));
        program.kill();
        program.waitForFinished();
    }

    // Without a display: one line that says so, status 1, and nothing left
    // behind (no lock, no setting).
    void noDisplay()
    {
#ifdef Q_OS_WIN
        QSKIP("Windows: a program always runs on the user's desktop; there is no starting without a display");
#endif
        const Ended ended = run({}, false);
        QCOMPARE(ended.status, 1);
        QCOMPARE(ended.err, u"kemaris: no graphical display was found\n"_s);
        QCOMPARE(ended.out, QString());
        leftNothing();
    }
};

QTEST_GUILESS_MAIN(TestCommandLine)
#include "tst_commandline.moc"
