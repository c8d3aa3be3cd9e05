// What holds for the whole program once it is set up, before any window.
#include "app/programwide.h"
#include "desktop/copylock.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

class TestProgramWide : public QObject {
    Q_OBJECT
    QTemporaryDir scratch;

private slots:
    void initTestCase()
    {
        // The user's settings and runtime folders: folders of the test's own.
        QVERIFY(scratch.isValid());
        QVERIFY(QDir(scratch.path()).mkpath(u"config"_s) && QDir(scratch.path()).mkpath(u"runtime"_s));
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(scratch.filePath(u"config"_s)));
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(scratch.filePath(u"runtime"_s)));
        QVERIFY(QFile::setPermissions(scratch.filePath(u"runtime"_s),
                                      QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        SetProgramWideSettings();
    }

    // A desktop with a global menu would take the menu bars out of the
    // windows, and with them Donate, a command on the bar itself. (Only such
    // a desktop shows the difference; the test platform has no global menu.)
    void menuBarsStayInTheirWindows() { QVERIFY(QCoreApplication::testAttribute(Qt::AA_DontUseNativeMenuBar)); }

    // The program's only stored state is its reminder's date: Qt's file
    // dialog, which keeps its history, last folder and column widths in a
    // settings file of Qt's, keeps nothing among the user's settings. (The
    // settings go by the configuration folder the tests run with.)
    void dialogsKeepNothingOnDisk()
    {
#ifdef Q_OS_WIN
        QSKIP("Windows: the save dialog is Windows' own");
#endif
        const QString config = scratch.filePath(u"config"_s);
        {
            QFileDialog dialog(nullptr, u"Kemaris"_s, QDir::homePath());
            dialog.setOption(QFileDialog::DontUseNativeDialog);
            dialog.setAcceptMode(QFileDialog::AcceptSave);
            dialog.show();
            QVERIFY(QTest::qWaitForWindowExposed(&dialog));
            dialog.setDirectory(QDir::homePath());
            dialog.reject();
        }
        QCOMPARE(QDir(config).entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::Hidden), QStringList());
    }

    // Where there is no runtime folder, the lock lies in the program's own
    // data folder, the one the manual page names: .../Kemaris/.
    void foldersGoByTheProgramsName()
    {
#ifdef Q_OS_WIN
        QSKIP("Windows: the lock is a mutex named for the program's id, in no folder");
#else
        QTemporaryDir scratch;
        const QDir folder(scratch.path());
        QVERIFY(QFile(folder.filePath(u"not a folder"_s)).open(QIODevice::WriteOnly));
        const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR"), data = qgetenv("XDG_DATA_HOME"), tmp = qgetenv("TMPDIR");
        const auto restore = qScopeGuard([&] {
            qputenv("XDG_RUNTIME_DIR", runtime);
            qputenv("XDG_DATA_HOME", data);
            qputenv("TMPDIR", tmp);
        });
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(folder.filePath(u"not a folder"_s)));
        qputenv("TMPDIR", QFile::encodeName(folder.filePath(u"not a folder"_s)));
        qputenv("XDG_DATA_HOME", QFile::encodeName(folder.filePath(u"data"_s)));
        // (The scratch folder stands for the system's runtime folders, with
        // none of the user's in it.)
        QCOMPARE(QFileInfo(SingleCopyLockPath(u"offscreen"_s, folder.path())).absolutePath(),
                 folder.filePath(u"data/Kemaris"_s));
#endif
    }
};

QTEST_MAIN(TestProgramWide)
#include "tst_programwide.moc"
