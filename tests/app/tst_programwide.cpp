// What holds for the whole program once it is set up, before any window.
#include "app/programwide.h"
#include "lifecycle/startup.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

class TestProgramWide : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { SetProgramWideSettings(); }

    // A desktop with a global menu would take the menu bars out of the
    // windows, and with them Donate, a command on the bar itself. (Only such
    // a desktop shows the difference; the test platform has no global menu.)
    void menuBarsStayInTheirWindows() { QVERIFY(QCoreApplication::testAttribute(Qt::AA_DontUseNativeMenuBar)); }

    // Where there is no runtime folder, the lock lies in the program's own
    // data folder, named as the manual page says: .../Kemaris/kemaris.lock.
    void foldersGoByTheProgramsName()
    {
#ifdef Q_OS_WIN
        QSKIP("Windows: the lock is a mutex named for the program's id, in no folder");
#endif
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
        QCOMPARE(SingleCopyLockPath(), folder.filePath(u"data/Kemaris/kemaris.lock"_s));
    }
};

QTEST_MAIN(TestProgramWide)
#include "tst_programwide.moc"
