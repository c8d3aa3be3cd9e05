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

    Ended run(const QStringList &arguments, bool display, const QString &scaleFactor = {})
    {
        QProcess program;
        QProcessEnvironment env = environment(display);
        if (!scaleFactor.isNull())
            env.insert(u"QT_SCALE_FACTOR"_s, scaleFactor);
        program.setProcessEnvironment(env);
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
    // once Qt has taken its own options from it; also where there is no
    // display, or the scale factor is of no use, which come after it.
    void refused_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("told");
        QTest::addColumn<bool>("display");
        QTest::addColumn<QString>("scaleFactor");
        const struct {
            const char *name;
            QStringList arguments;
            QString told;
        } lines[] = {
            {"unknown option", {u"--bogus"_s}, u"kemaris: Unknown option 'bogus'."_s},
            {"unknown option after Qt's", {u"-style"_s, u"fusion"_s, u"-x"_s}, u"kemaris: Unknown option 'x'."_s},
            {"an argument", {u"report.rtf"_s}, u"kemaris: Unexpected argument 'report.rtf'."_s},
        };
        for (const auto &line : lines) {
            QTest::addRow("%s", line.name) << line.arguments << line.told << true << QString();
            QTest::addRow("%s, no display", line.name) << line.arguments << line.told << false << QString();
            QTest::addRow("%s, scale factor 0", line.name) << line.arguments << line.told << true << u"0"_s;
        }
    }
    void refused()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, told);
        QFETCH(bool, display);
        QFETCH(QString, scaleFactor);
        const Ended ended = run(arguments, display, scaleFactor);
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

    // A scale factor the windows cannot be drawn at (a copy would show no
    // window, or crash, and keep others out while it runs): one line that
    // says so, status 1, and nothing left behind; a factor Qt does not read
    // as a number is Qt's to pass over.
    void unusableScaleFactor_data()
    {
        QTest::addColumn<QString>("factor");
        for (const QString &factor :
             {u"0"_s, u"-1"_s, u"nan"_s, u"inf"_s, u"-inf"_s, u"1e-20"_s, u"0.09"_s, u"41"_s, u"1e300"_s})
            QTest::newRow(qPrintable(factor)) << factor;
    }
    void unusableScaleFactor()
    {
        QFETCH(QString, factor);
        const Ended ended = run({}, true, factor);
        QCOMPARE(ended.status, 1);
        QCOMPARE(ended.err,
                 u"kemaris: the scale factor %1 (QT_SCALE_FACTOR) cannot be used: it must be a number from 0.1 "
                 u"to 40\n"_s.arg(factor));
        QCOMPARE(ended.out, QString());
        leftNothing();
    }

    // An answer that cannot be written (here: past the file-size limit) is
    // a failure, told on standard error, not a success.
    void answerNotWritten_data()
    {
        QTest::addColumn<QString>("option");
        QTest::newRow("--version") << u"--version"_s;
        QTest::newRow("--help") << u"--help"_s;
    }
    void answerNotWritten()
    {
#ifdef Q_OS_WIN
        QSKIP("Windows: the answer goes to a message box where there is no console; no file-size limit to meet");
#else
        QFETCH(QString, option);
        QProcess program;
        program.setProcessEnvironment(environment(false));
        const QString out = QDir(home.path()).filePath(u"answer"_s);
        program.start(u"/bin/sh"_s, {u"-c"_s, u"trap '' XFSZ; ulimit -f 0; exec \"$0\" \"$1\" > \"$2\""_s,
                                     QString::fromUtf8(KEMARIS), option, out});
        QVERIFY(program.waitForFinished(20000));
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        QCOMPARE(program.exitCode(), 1);
        QVERIFY2(program.readAllStandardError().startsWith("kemaris: the output could not be written: "),
                 "no word of the failure");
#endif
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
