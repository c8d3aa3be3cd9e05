// Start-up and shutdown: the order of the start, the single-copy lock, the
// promotion label picked at start, the exit screen from every way out, and
// the end of the process.
#include "content/brand.h"
#include "content/project.h"
#include "desktop/copylock.h"
#include "desktop/settingsfile.h"
#include "engine/random.h"
#include "exitscreen/exitscreen.h"
#include "forms/aboutwindow.h"
#include "forms/formkit.h"
#include "input/personaldetailswindow.h"
#include "input/updatereminder.h"
#include "lifecycle/mainwindows.h"
#include "lifecycle/programwindows.h"
#include "lifecycle/shutdown.h"
#include "lifecycle/startup.h"
#include "report/reportwindow.h"
#include "support/fakedesktop.h"
#include "support/windowtesting.h"
#include "tests/support/controls.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPointer>
#include <QPushButton>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <cmath>
#ifndef Q_OS_WIN
#include <sys/stat.h>
#include <unistd.h>
#endif

using namespace Qt::Literals::StringLiterals;

namespace {

const QString Question = u"There maybe an update to this software available\r"
                         u"Do you want to check for an update?"_s;
const QString DownloadPage = u"https://www.lorvanesoftwares.com/kemaris/ssd.php?page=download-web-page"_s;
const QString ReminderKey = u"tst_lifecycle/Settings/K|yh{pvu"_s; // "Duration", scrambled

// The reminder's stored value for a date: "M/d/yyyy" (the tests run in
// English, United States), every code moved up by 7.
QString storedDate(const QDate &date)
{
    QString text = u"%1/%2/%3"_s.arg(date.month()).arg(date.day()).arg(date.year());
    for (QChar &ch : text)
        ch = QChar(ch.unicode() + 7);
    return text;
}

// Adds "show: <objectName>" to the fake's events when one of the program's
// windows is shown, so that a test sees where showing falls among the rest.
class ShowRecorder : public QObject {
public:
    explicit ShowRecorder(FakeDesktop &desktop) : m_desktop(desktop) {}

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show && watched->isWidgetType() && static_cast<QWidget *>(watched)->isWindow() &&
            !watched->objectName().isEmpty())
            m_desktop.events.append(u"show: "_s + watched->objectName());
        return false;
    }

private:
    FakeDesktop &m_desktop;
};

// The windows shown while it lives: their objectNames, or the class of one
// that has none. Pop-ups (menus, the lists' drop-downs) are parts of a window.
class WindowsShown : public QObject {
public:
    WindowsShown() { qApp->installEventFilter(this); }
    ~WindowsShown() override { qApp->removeEventFilter(this); }
    WindowsShown(const WindowsShown &) = delete;
    WindowsShown &operator=(const WindowsShown &) = delete;

    QStringList names;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::Show || !watched->isWidgetType())
            return false;
        const auto *widget = static_cast<QWidget *>(watched);
        if (!widget->isWindow() || widget->windowType() == Qt::Popup || widget->windowType() == Qt::ToolTip)
            return false;
        const QString name = widget->objectName().isEmpty() ? QString::fromLatin1(widget->metaObject()->className())
                                                            : widget->objectName();
        if (!names.contains(name))
            names.append(name);
        return false;
    }
};

// Valid details in a loaded personal-details window, then Get sign.
void getSign()
{
    PersonalDetailsWindow &main = Forms::frmMain();
    main.show();
    Child<QLineEdit>(&main, "txtFName")->setText(u"ANN"_s);
    Child<QLineEdit>(&main, "txtlName")->setText(u"LEE"_s);
    Child<QComboBox>(&main, "cmbDate")->setCurrentIndex(9);
    Child<QComboBox>(&main, "cmbMonth")->setCurrentIndex(2);
    Child<QPushButton>(&main, "Command1")->click();
}

QString frontLabel(PersonalDetailsWindow &main)
{
    const bool co = !Child<QLabel>(&main, "lblCobrand")->isHidden(),
               full = !Child<QLabel>(&main, "lblFullBrand")->isHidden();
    if (co == full)
        return u"both or neither"_s;
    return co ? u"co-brand"_s : u"full brand"_s;
}

// The r whose r*6+1, worked out in single precision as the program does,
// is exactly `value`: the nearest float to (value-1)/6, moved a step at a
// time until it lands.
float rHitting(float value)
{
    float r = (value - 1.0f) / 6.0f;
    for (int step = 0; step < 64 && r * 6.0f + 1.0f != value; ++step)
        r = std::nextafter(r, r * 6.0f + 1.0f < value ? 1.0f : 0.0f);
    if (r * 6.0f + 1.0f != value)
        qFatal("no r gives %f", double(value));
    return r;
}

// A desktop that records like the fake but keeps its settings in the real
// per-user file, to see start-up over what a crash leaves there.
class SettingsOnDisk : public FakeDesktop {
public:
    QString readSetting(const QString &application, const QString &section, const QString &key) override
    {
        return SettingsFile(Brand::MakerName, application).read(section, key);
    }
    void writeSetting(const QString &application, const QString &section, const QString &key,
                      const QString &value) override
    {
        SettingsFile(Brand::MakerName, application).write(section, key, value);
        events.append(u"write: "_s + section + u'/' + key);
    }
};

} // namespace

Q_DECLARE_METATYPE(Desktop::Answer)

class TestLifecycle : public QObject {
    Q_OBJECT
    FakeDesktop desktop;
    QTemporaryDir runtimeDir;
    ShowRecorder showRecorder{desktop};

private slots:
    void initTestCase()
    {
        // The lock lives in the user's runtime folder: here a folder of the
        // test's own, unless the system keeps one for the user, which every
        // copy finds whatever its environment says.
        QVERIFY(runtimeDir.isValid());
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtimeDir.path()));
#ifndef Q_OS_WIN
        const QString lockFolder = QFileInfo(SingleCopyLockPath()).absolutePath();
        QVERIFY2(lockFolder == QFileInfo(runtimeDir.path()).absoluteFilePath() ||
                     lockFolder == u"/run/user/%1"_s.arg(::geteuid()),
                 qPrintable(lockFolder));
#endif

        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        QApplication::setQuitOnLastWindowClosed(false);
        Desktop::install(&desktop);
        qApp->installEventFilter(&showRecorder);
    }
    void init()
    {
        UnloadEverything(desktop);
        SingleCopyLock().release();
        desktop.settings.clear();
        desktop.nextAnswer = Desktop::Answer::No;
        desktop.todayDate = QDate(2026, 12, 12);
        desktop.duringMessage = nullptr;
        Random::SetSource([] { return 0.5f; });
    }
    void cleanupTestCase()
    {
        UnloadEverything(desktop);
        SingleCopyLock().release();
        Random::SetSource({});
        qApp->removeEventFilter(&showRecorder);
    }

    void startUpOrder_data()
    {
        QTest::addColumn<QString>("stored"); // null: nothing stored
        QTest::addColumn<Desktop::Answer>("answer");
        QTest::addColumn<QStringList>("expected");

        const QString write = u"write: Settings/K|yh{pvu"_s, ask = u"message: "_s + Question, show = u"show: frmMain"_s;
        const QDate today(2026, 12, 12);
        QTest::newRow("first start") << QString() << Desktop::Answer::Yes << QStringList{write, show};
        QTest::newRow("asked today") << storedDate(today) << Desktop::Answer::Yes << QStringList{show};
        QTest::newRow("due, Yes") << storedDate(today.addDays(-20)) << Desktop::Answer::Yes
                                  << QStringList{ask, write, u"open: "_s + DownloadPage, show};
        QTest::newRow("due, No") << storedDate(today.addDays(-20)) << Desktop::Answer::No
                                 << QStringList{ask, write, show};
        QTest::newRow("stored far ahead, No")
            << storedDate(today.addDays(300)) << Desktop::Answer::No << QStringList{ask, write, show};
    }
    // The reminder comes before the personal-details window shows, and asks
    // at most once although that window's load runs it again.
    void startUpOrder()
    {
        QFETCH(QString, stored);
        QFETCH(Desktop::Answer, answer);
        QFETCH(QStringList, expected);
        if (!stored.isNull())
            desktop.settings.insert(ReminderKey, stored);
        desktop.nextAnswer = answer;
        QStringList loadedDuringQuestion;
        desktop.duringMessage = [&] { loadedDuringQuestion << LoadedWindows(); };

        QVERIFY(StartUp());

        QCOMPARE(desktop.events, expected);
        QCOMPARE(loadedDuringQuestion, QStringList());
        QCOMPARE(LoadedWindows(), QStringList{u"frmMain"_s});
        QVERIFY(Forms::frmMain().isVisible());
        QCOMPARE(desktop.settings.value(ReminderKey), storedDate(desktop.todayDate));
        QCOMPARE(desktop.ends, 0);
        QVERIFY(SingleCopyLock().isHeld());
    }

    // A second copy tells the user, ends, and touches nothing else.
    void secondCopy()
    {
        CopyLock firstCopy(SingleCopyName(), SingleCopyLockPath());
        QCOMPARE(firstCopy.take(), CopyLock::Outcome::Taken);
        desktop.settings.insert(ReminderKey, storedDate(desktop.todayDate.addDays(-20)));

        QVERIFY(!StartUp());

        QCOMPARE(desktop.events, (QStringList{u"message: Application is already running"_s, u"end: 0"_s}));
        QCOMPARE(desktop.messages.constFirst(),
                 (FakeDesktop::Message{u"Application is already running"_s, Desktop::Icon::Information,
                                       Desktop::Buttons::Ok}));
        QCOMPARE(desktop.ends, 1);
        QCOMPARE(desktop.reads, QStringList());
        QCOMPARE(desktop.settings.size(), 1);
        QCOMPARE(LoadedWindows(), QStringList());
        QVERIFY(!SingleCopyLock().isHeld());
        QVERIFY(firstCopy.isHeld());
    }

    // When the first copy has gone, the next one starts.
    void lockFreedByFirstCopy()
    {
        {
            CopyLock firstCopy(SingleCopyName(), SingleCopyLockPath());
            QCOMPARE(firstCopy.take(), CopyLock::Outcome::Taken);
            QVERIFY(!StartUp());
        }
        UnloadEverything(desktop);
        QVERIFY(StartUp());
        QCOMPARE(desktop.ends, 0);
        QVERIFY(Forms::IsLoaded<PersonalDetailsWindow>());
    }

    // The claim needs no runtime folder: with that folder gone, the program
    // starts and holds its claim all the same, and keeps the next copy out.
    void claimWithoutRuntimeFolder()
    {
#ifdef Q_OS_WIN
        QSKIP("Windows: the claim is a mutex of the session, which needs no folder");
#else
        const QString away = runtimeDir.path() + u".away"_s;
        QVERIFY(QDir().rename(runtimeDir.path(), away));
        const auto restore = qScopeGuard([&] { QDir().rename(away, runtimeDir.path()); });
        QVERIFY(StartUp());
        QCOMPARE(desktop.messages.size(), 0);
        QCOMPARE(desktop.ends, 0);
        QVERIFY(Forms::frmMain().isVisible());
        QVERIFY(SingleCopyLock().isHeld());
        CopyLock nextCopy(SingleCopyName(), SingleCopyLockPath());
        QCOMPARE(nextCopy.take(), CopyLock::Outcome::HeldByRunningCopy);
#endif
    }

    // Where the system keeps no runtime folder for the user, the lock goes
    // in the runtime folder the environment names, or in the application's
    // data folder when there is no runtime folder to be had.
    void lockPath()
    {
#ifdef Q_OS_WIN
        // A mutex of the user's session, named for the program.
        QCOMPARE(SingleCopyName(), Project::ApplicationId);
#else
        QTemporaryDir scratch;
        const QDir folder(scratch.path());
        const QByteArray runtimeBefore = qgetenv("XDG_RUNTIME_DIR"), dataBefore = qgetenv("XDG_DATA_HOME");
        const auto restore = qScopeGuard([&] {
            qputenv("XDG_RUNTIME_DIR", runtimeBefore);
            qputenv("XDG_DATA_HOME", dataBefore);
        });
        // The system's runtime folders, with none of the user's in it.
        const auto lockFolder = [&] {
            return QFileInfo(SingleCopyLockPath(u"offscreen"_s, folder.path())).absolutePath();
        };
        qputenv("XDG_DATA_HOME", QFile::encodeName(folder.filePath(u"data"_s)));
        QCOMPARE(lockFolder(), QFileInfo(runtimeDir.path()).absoluteFilePath());
        // A file where the runtime folder and Qt's stand-in for it would go.
        QVERIFY(QFile(folder.filePath(u"not a folder"_s)).open(QIODevice::WriteOnly));
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(folder.filePath(u"not a folder"_s)));
        const QByteArray tmpBefore = qgetenv("TMPDIR");
        qputenv("TMPDIR", QFile::encodeName(folder.filePath(u"not a folder"_s)));
        const auto restoreTmp = qScopeGuard([&] { qputenv("TMPDIR", tmpBefore); });
        QCOMPARE(lockFolder(), folder.filePath(u"data/%1"_s.arg(QCoreApplication::applicationName())));
#endif
    }

    // A settings file or its lock left broken (by a crash, or by another
    // program) never holds up the start: the window shows, as on a first start.
    void startUpOverBrokenSettings_data()
    {
        QTest::addColumn<QString>("leftover");
        QTest::newRow("lock cut short") << u"lock"_s;
        QTest::newRow("folder where the lock goes") << u"lock folder"_s;
        QTest::newRow("folder in place of the settings") << u"folder"_s;
        QTest::newRow("named pipe in place of the settings") << u"pipe"_s;
    }
    void startUpOverBrokenSettings()
    {
#ifdef Q_OS_WIN
        QSKIP("Windows keeps the settings in the registry: no file or lock to leave broken");
#else
        QFETCH(QString, leftover);
        QTemporaryDir config;
        const QByteArray configBefore = qgetenv("XDG_CONFIG_HOME");
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(config.path()));
        SettingsOnDisk onDisk;
        Desktop::install(&onDisk);
        const auto restore = qScopeGuard([&] {
            UnloadEverything(onDisk);
            Desktop::install(&desktop);
            qputenv("XDG_CONFIG_HOME", configBefore);
        });
        // Where the manual page says the setting is kept.
        const QString path = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + u'/' +
                             Brand::MakerName + u'/' + SettingsApplicationName() + u".conf"_s;
        QVERIFY(QDir().mkpath(QFileInfo(path).absolutePath()));
        if (leftover == u"lock"_s)
            QVERIFY(QFile(path + u".lock"_s).open(QIODevice::WriteOnly)); // empty
        else if (leftover == u"lock folder"_s)
            QVERIFY(QDir().mkdir(path + u".lock"_s));
        else if (leftover == u"folder"_s)
            QVERIFY(QDir().mkdir(path));
        else
            QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);

        QElapsedTimer clock;
        clock.start();
        QVERIFY(StartUp());
        QVERIFY(Forms::frmMain().isVisible());
        QVERIFY2(clock.elapsed() < 10000, "start-up waited on the settings"); // hung, not slow
        QCOMPARE(onDisk.messages.size(), 0);                                  // no question: as on a first start
#endif
    }

    void coBrand_data()
    {
        QTest::addColumn<float>("r");
        QTest::addColumn<int>("number");
        QTest::addColumn<QString>("front");

        const QString co = u"co-brand"_s, full = u"full brand"_s;
        QTest::newRow("1") << 0.0f << 1 << co;
        QTest::newRow("1.4999") << (1.4999f - 1.0f) / 6.0f << 1 << co;
        QTest::newRow("1.5 (half, to even 2)") << rHitting(1.5f) << 2 << full;
        QTest::newRow("1.5001") << (1.5001f - 1.0f) / 6.0f << 2 << full;
        QTest::newRow("2.5 (half, to even 2)") << rHitting(2.5f) << 2 << full;
        QTest::newRow("2.5001") << (2.5001f - 1.0f) / 6.0f << 3 << co;
        QTest::newRow("3.5 (half, to even 4)") << rHitting(3.5f) << 4 << full;
        QTest::newRow("3.4999") << (3.4999f - 1.0f) / 6.0f << 3 << co;
        QTest::newRow("4.5 (half, to even 4)") << rHitting(4.5f) << 4 << full;
        QTest::newRow("4.5001") << (4.5001f - 1.0f) / 6.0f << 5 << co;
        QTest::newRow("5.5 (half, to even 6)") << rHitting(5.5f) << 6 << full;
        QTest::newRow("5.4999") << (5.4999f - 1.0f) / 6.0f << 5 << co;
        QTest::newRow("6.5 (half, to even 6)") << rHitting(6.5f) << 6 << full;
        QTest::newRow("6.5001") << (6.5001f - 1.0f) / 6.0f << 7 << full;
        QTest::newRow("6.9999") << (6.9999f - 1.0f) / 6.0f << 7 << full;
        QTest::newRow("largest r below 1") << std::nextafter(1.0f, 0.0f) << 7 << full;
    }
    // Which promotion label the start puts in front; 7 leaves the window as made.
    void coBrand()
    {
        QFETCH(float, r);
        QFETCH(int, number);
        QFETCH(QString, front);

        QCOMPARE(CoBrandPick(r), qint16(number));
        Random::SetSource([r] { return r; });
        QVERIFY(StartUp());
        QCOMPARE(intCoBrandRandomNumber, qint16(number));
        PersonalDetailsWindow &main = Forms::frmMain();
        QCOMPARE(frontLabel(main), front);
        QVERIFY(main.isVisible());
        QCOMPARE(Child<QLabel>(&main, "lblCobrand")->geometry(), Child<QLabel>(&main, "lblFullBrand")->geometry());
    }

    void closeRule_data()
    {
        QTest::addColumn<QString>("way");
        QTest::newRow("frmMain, File > Exit") << u"main menu"_s;
        QTest::newRow("frmMain, close box") << u"main close"_s;
        QTest::newRow("frmDisplay, File > Exit") << u"display menu"_s;
        QTest::newRow("frmDisplay, close box") << u"display close"_s;
        QTest::newRow("frmDisplay after Back and Get sign, File > Exit") << u"display again menu"_s;
    }
    // Every way out of a main window leaves only the exit screen, shown on top.
    void closeRule()
    {
        QFETCH(QString, way);
        QVERIFY(StartUp());
        if (way.startsWith(u"display"_s)) {
            getSign();
            QVERIFY(Forms::IsLoaded<ReportWindow>());
            if (way.startsWith(u"display again"_s)) {
                Child<QPushButton>(&Forms::frmDisplay(), "cmdBack")->click();
                getSign();
            }
        }
        desktop.clear();

        if (way == u"main menu"_s)
            Child<QAction>(&Forms::frmMain(), "mnuExit")->trigger();
        else if (way == u"main close"_s)
            QVERIFY(Forms::frmMain().close());
        else if (way.endsWith(u"menu"_s))
            Child<QAction>(&Forms::frmDisplay(), "mnuExit")->trigger();
        else
            QVERIFY(Forms::frmDisplay().close());

        QCOMPARE(LoadedWindows(), QStringList{u"frmNagScreen2"_s});
        QWidget *exitScreen = Forms::Loaded<ExitScreen>();
        QVERIFY(exitScreen->isVisible());
        QVERIFY(exitScreen->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        QCOMPARE(exitScreen->windowTitle(), u"Kemaris v2.10"_s);
        QCOMPARE(desktop.ends, 0);
        QCOMPARE(desktop.messages.size(), 0);
    }

    // Get sign hides the exit screen its close rule brought up; Back does the
    // same again. It stays the one loaded at the first Get sign.
    void getSignThenBack()
    {
        desktop.settings.insert(ReminderKey, storedDate(desktop.todayDate.addDays(-20)));
        // Each load of the exit screen would take another quarter.
        Random::SetSource([next = 0.1f]() mutable {
            const float r = next;
            next += 0.25f;
            return r < 1.0f ? r : 0.9f;
        });
        QVERIFY(StartUp());

        // The exit screen that each switch brings up and hides again never
        // reaches the screen: it would flash, and a desktop would hand it
        // the keyboard meant for the window switched to.
        getSign();
        QCOMPARE(LoadedWindows(), (QStringList{u"frmDisplay"_s, u"frmNagScreen2"_s}));
        QPointer<ExitScreen> exitScreen = &Forms::frmNagScreen2();
        QVERIFY(exitScreen->isHidden());
        QVERIFY(Forms::frmDisplay().isVisible());
        const QString appeal = Child<QLabel>(exitScreen.data(), "Label2")->text();
        QVERIFY(!appeal.isEmpty());

        for (int round = 0; round < 2; ++round) {
            const QPointer<ReportWindow> display = &Forms::frmDisplay();
            Child<QPushButton>(display.data(), "cmdBack")->click();
            QCOMPARE(LoadedWindows(), (QStringList{u"frmNagScreen2"_s, u"frmMain"_s}));
            QVERIFY(Forms::frmMain().isVisible());
            QCOMPARE(Child<QLineEdit>(&Forms::frmMain(), "txtFName")->text(), QString());
            QVERIFY(exitScreen);
            QCOMPARE(Forms::Loaded<ExitScreen>(), exitScreen.data());
            QVERIFY(exitScreen->isHidden());
            QCOMPARE(Child<QLabel>(exitScreen.data(), "Label2")->text(), appeal);

            getSign();
            QCOMPARE(Forms::Loaded<ExitScreen>(), exitScreen.data());
            QVERIFY(exitScreen->isHidden());
            QCOMPARE(Child<QLabel>(exitScreen.data(), "Label2")->text(), appeal);
        }
        QCOMPARE(desktop.events.count(u"show: frmNagScreen2"_s), 0);
        QCOMPARE(desktop.events.count(u"show: frmDisplay"_s), 3);
        QCOMPARE(desktop.events.count(u"show: frmMain"_s), 3); // the start, and two Backs
        // Closing the report window does bring it up, on top.
        Forms::frmDisplay().close();
        QVERIFY(exitScreen->isVisible());
        QCOMPARE(desktop.events.count(u"show: frmNagScreen2"_s), 1);
        QCOMPARE(desktop.messageTexts(), QStringList{Question}); // asked once in the whole run
        QCOMPARE(desktop.ends, 0);
    }

    void exitScreenEnds_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<QString>("before");
        for (const char *how : {"Exit button", "close box", "Alt+X"}) {
            QTest::addRow("%s, after frmMain closed", how) << QString::fromLatin1(how) << u"main closed"_s;
            QTest::addRow("%s, after frmDisplay closed", how) << QString::fromLatin1(how) << u"display closed"_s;
            QTest::addRow("%s, main windows still loaded", how) << QString::fromLatin1(how) << u"all loaded"_s;
            QTest::addRow("%s, loaded before frmMain", how) << QString::fromLatin1(how) << u"after back"_s;
        }
    }
    // The exit screen's Exit and its close box end the process once and leave
    // no window loaded.
    void exitScreenEnds()
    {
        QFETCH(QString, how);
        QFETCH(QString, before);
        QVERIFY(StartUp());
        if (before == u"main closed"_s) {
            QVERIFY(Forms::frmMain().close());
        } else if (before == u"display closed"_s) {
            getSign();
            QVERIFY(Forms::frmDisplay().close());
        } else if (before == u"all loaded"_s) {
            Forms::frmDisplay().show();
            ShowExitScreen();
        } else {
            getSign();
            Child<QPushButton>(&Forms::frmDisplay(), "cmdBack")->click();
            ShowExitScreen();
        }
        ExitScreen &exitScreen = Forms::frmNagScreen2();
        QVERIFY(exitScreen.isVisible());
        desktop.clear();

        if (how == u"Exit button"_s) {
            QTest::mouseClick(Child<QPushButton>(&exitScreen, "cmdClose"), Qt::LeftButton);
        } else if (how == u"Alt+X"_s) {
            exitScreen.activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(&exitScreen));
            QTest::keyClick(&exitScreen, Qt::Key_X, Qt::AltModifier);
            QTRY_COMPARE(desktop.ends, 1); // a mnemonic clicks after showing the press
        } else {
            QVERIFY(exitScreen.close());
        }

        QCOMPARE(desktop.ends, 1);
        QCOMPARE(desktop.events.count(u"end: 0"_s), 1);
        QCOMPARE(desktop.events.constLast(), u"end: 0"_s);
        QCOMPARE(LoadedWindows(), QStringList());
        QCOMPARE(desktop.messages.size(), 0);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        for (QWidget *window : QApplication::topLevelWidgets()) {
            if (!window->objectName().isEmpty())
                QVERIFY2(!window->isVisible(), qPrintable(window->objectName()));
        }
    }

    // The program's list of its windows holds every window it shows, walking
    // through all its moves: a window added without an entry there, which
    // the tests of every window and the window pictures would pass over,
    // fails here. Each entry brings up the window it names, loaded.
    void everyWindowIsListed()
    {
        QStringList listed;
        for (const ProgramWindow &window : ProgramWindows())
            listed << window.name;
        QStringList shown;
        {
            const WindowsShown recorder;
            // About is modal: it is closed as soon as it is up.
            QTimer closeModal;
            QObject::connect(&closeModal, &QTimer::timeout, [] {
                if (QWidget *modal = QApplication::activeModalWidget())
                    modal->close();
            });
            closeModal.start(5);
            QVERIFY(StartUp());
            Child<QAction>(&Forms::frmMain(), "mnuAbout")->trigger();
            getSign();
            Child<QAction>(&Forms::frmDisplay(), "mnuAbout")->trigger();
            Child<QPushButton>(&Forms::frmDisplay(), "cmdBack")->click();
            getSign();
            QVERIFY(Forms::frmDisplay().close());
            Child<QPushButton>(&Forms::frmNagScreen2(), "cmdClose")->click();
            QCOMPARE(desktop.ends, 1);
            shown = recorder.names;
        }
        QStringList unlisted, neverShown;
        for (const QString &name : std::as_const(shown)) {
            if (!listed.contains(name))
                unlisted << name;
        }
        for (const QString &name : std::as_const(listed)) {
            if (!shown.contains(name))
                neverShown << name;
        }
        QVERIFY2(unlisted.isEmpty(), qPrintable(u"shown, not in ProgramWindows(): "_s + unlisted.join(u", "_s)));
        // The walk above reaches every window.
        QVERIFY2(neverShown.isEmpty(), qPrintable(u"never shown: "_s + neverShown.join(u", "_s)));

        UnloadEverything(desktop);
        for (const ProgramWindow &entry : ProgramWindows()) {
            QWidget &window = entry.bringUp();
            QCOMPARE(window.objectName(), entry.name);
            QVERIFY(window.isWindow());
            QVERIFY(window.isVisible());
            QCOMPARE(Forms::Loaded(typeid(window)), &window);
        }
        QCOMPARE(LoadedWindows(), listed);
    }

    void unloadAllForms_data()
    {
        QTest::addColumn<QStringList>("load"); // in this order
        QTest::addColumn<bool>("reenter");     // unload the exit screen, whose unload step calls UnloadAllForms
        const QString main = u"frmMain"_s, display = u"frmDisplay"_s, about = u"frmAbout"_s,
                      exitScreen = u"frmNagScreen2"_s;
        QTest::newRow("nothing loaded") << QStringList{} << false;
        QTest::newRow("frmMain") << QStringList{main} << false;
        QTest::newRow("frmMain, frmDisplay") << QStringList{main, display} << false;
        QTest::newRow("exit screen") << QStringList{exitScreen} << false;
        QTest::newRow("exit screen, then frmMain") << QStringList{exitScreen, main} << false;
        QTest::newRow("frmDisplay, exit screen, frmMain") << QStringList{display, exitScreen, main} << false;
        QTest::newRow("every window") << QStringList{main, display, about, exitScreen} << false;
        QTest::newRow("unloading the exit screen") << QStringList{main, display, exitScreen} << true;
        QTest::newRow("unloading the exit screen, loaded first") << QStringList{exitScreen, display, main} << true;
    }
    // UnloadAllForms unloads every window once, also when an unload step
    // reaches it again, and ends the process once.
    void unloadAllForms()
    {
        QFETCH(QStringList, load);
        QFETCH(bool, reenter);
        QList<QPointer<QWidget>> windows;
        for (const QString &name : load) {
            if (name == u"frmMain"_s)
                Forms::frmMain().show();
            else if (name == u"frmDisplay"_s)
                Forms::frmDisplay().show();
            else if (name == u"frmAbout"_s)
                Forms::frmAbout();
            else
                Forms::frmNagScreen2();
            windows << Forms::Loaded(Forms::LoadedKinds().constLast());
        }
        QCOMPARE(LoadedWindows(), load);
        desktop.clear();

        if (reenter)
            Forms::Unload<ExitScreen>();
        else
            UnloadAllForms();

        QCOMPARE(desktop.ends, 1);
        QCOMPARE(desktop.events, QStringList{u"end: 0"_s});
        QCOMPARE(LoadedWindows(), QStringList());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        for (const QPointer<QWidget> &window : windows)
            QVERIFY(!window);
        // A second call (the next shutdown of a test) ends again: nothing is left half-done.
        UnloadAllForms();
        QCOMPARE(desktop.ends, 2);
    }
};

QTEST_MAIN(TestLifecycle)
#include "tst_lifecycle.moc"
