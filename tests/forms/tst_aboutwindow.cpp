// The About window: opened fresh and modal from both main windows, closed
// with Enter, Esc or OK, its two links, its texts and whether they show whole.
#include "forms/aboutwindow.h"
#include "forms/formkit.h"
#include "forms/linklabel.h"
#include "input/personaldetailswindow.h"
#include "lifecycle/mainwindows.h"
#include "report/reportwindow.h"
#include "support/fakedesktop.h"
#include "support/windowtesting.h"
#include "tests/support/controls.h"
#include "tests/support/textfit.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <functional>

using namespace Qt::Literals::StringLiterals;

namespace {

// This is Label1's full expected text. It keeps a double space and a typographic apostrophe
// (U+2019), and texts() checks both, so retyping them would fail the test.
const QString Description =
    u"Kemaris Software is an Egyptian based astrology software. This software determines your Egyptian zodiac sign "
    u"from your date of birth. In Egyptian astrology the twelve signs were named after the Gods whom they worshipped "
    u"religiously and were given a lot of prominence in day to day life.  A person\u2019s nature is influenced by "
    u"the God under whom he / she is born. This software calculates the same and gives you an insight to your "
    u"personality."_s;

// Every text a person reads on the window, in a fixed order.
QStringList textsOf(const AboutWindow &about)
{
    // fromMainWindows compares two openings list against list, and texts() compares this list with
    // a fixed one in this same order, so any reordering here must be matched there.
    return {about.windowTitle(),
            Child<QLabel>(&about, "Label2")->text(),
            Child<QLabel>(&about, "Label1")->text(),
            Child<QLabel>(&about, "lblHomePage")->text(),
            Child<QLabel>(&about, "Label3")->text(),
            Child<QLabel>(&about, "lblCoBrand")->text(),
            Child<QPushButton>(&about, "cmdOK")->text()};
}

// Opens the About window with `open`, which returns only when the window
// closes, and runs `whileOpen` on it once it is up. Whatever `whileOpen`
// does, a safety timer closes the window so that a failing test cannot hang.
// Returns the window that was shown (null once it has been discarded).
QPointer<AboutWindow> runAbout(const std::function<void()> &open, const std::function<void(AboutWindow &)> &whileOpen,
                               bool *closedBySafety = nullptr)
{
    // open() runs a modal loop and returns only after the window closes, so these two timers are
    // the only way test code can act while the window is up.
    QPointer<AboutWindow> shown;
    QTimer poll;
    poll.setInterval(5);
    // This polls every 5 ms. The `shown` check keeps whileOpen from running a second time if
    // another tick was already queued before stop().
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto *about = qobject_cast<AboutWindow *>(QApplication::activeModalWidget());
        if (!about || shown)
            return;
        shown = about;
        poll.stop();
        whileOpen(*about);
    });
    QTimer safety;
    safety.setSingleShot(true);
    bool safetyFired = false;
    // This fires once after ten seconds and closes whatever modal window is still up. The flag it
    // sets lets callers tell a forced close from a real one.
    QObject::connect(&safety, &QTimer::timeout, [&] {
        safetyFired = true;
        if (QWidget *modal = QApplication::activeModalWidget())
            modal->close();
    });
    poll.start();
    safety.start(10000);
    // The timers live on this stack frame: they can fire only inside this call, and they are
    // destroyed when it returns.
    open();
    if (closedBySafety)
        *closedBySafety = safetyFired;
    // A QPointer turns null once its window is deleted, which lets callers see that the window was
    // discarded.
    return shown;
}

// This shows the chosen main window so that its menu exists, then returns that window's About
// action. Any name other than frmMain selects frmDisplay.
QAction *aboutEntry(const QString &window)
{
    if (window == u"frmMain"_s) {
        Forms::frmMain().show();
        return Child<QAction>(&Forms::frmMain(), "mnuAbout");
    }
    Forms::frmDisplay().show();
    return Child<QAction>(&Forms::frmDisplay(), "mnuAbout");
}

} // namespace

// init() unloads every window and clears the settings, so each test begins with nothing loaded.
// The FakeDesktop member records messages, events and opened addresses for the tests to check.
class TestAboutWindow : public QObject {
    Q_OBJECT
    FakeDesktop desktop;

private slots:
    void initTestCase()
    {
        // Each test closes the windows it opens, and without this closing the last one would quit
        // the application partway through the run.
        QApplication::setQuitOnLastWindowClosed(false);
        Desktop::install(&desktop);
    }
    void init()
    {
        UnloadEverything(desktop);
        desktop.settings.clear();
    }
    void cleanupTestCase() { UnloadEverything(desktop); }

    void fromMainWindows_data()
    {
        QTest::addColumn<QString>("window");
        QTest::newRow("frmMain") << u"frmMain"_s;
        QTest::newRow("frmDisplay") << u"frmDisplay"_s;
    }
    // Help > About Software opens a fresh modal About window each time, with
    // the focus on OK, and leaves the main window as it was.
    void fromMainWindows()
    {
        QFETCH(QString, window);
        QAction *entry = aboutEntry(window);
        // Clearing the events here means the final empty-events check covers only the About
        // window's own work.
        desktop.clear(); // what the main window's load did
        QCOMPARE(entry->text(), u"&About Software"_s);
        QList<QStringList> texts;
        // The window is opened twice to show that the second opening builds a new window whose
        // texts equal the first one's.
        for (int time = 0; time < 2; ++time) {
            bool safety = false;
            const QPointer<AboutWindow> shown =
                runAbout([entry] { entry->trigger(); },
                         [&](AboutWindow &about) {
                             texts << textsOf(about);
                             QVERIFY(about.isModal());
                             QVERIFY(about.isVisible());
                             // Focus moves through events after the window is shown, so this
                             // comparison polls until focus lands on OK.
                             QTRY_COMPARE(QApplication::focusWidget(), Child<QPushButton>(&about, "cmdOK"));
                             QVERIFY(Child<QPushButton>(&about, "cmdOK")->isDefault());
                             QCOMPARE(Forms::Loaded<AboutWindow>(), &about);
                             // Clicking OK ends the modal loop, which lets runAbout return.
                             Child<QPushButton>(&about, "cmdOK")->click();
                         },
                         &safety);
            QVERIFY(!safety);
            QVERIFY(shown);
            QVERIFY(shown->isHidden());
            QVERIFY(!Forms::IsLoaded<AboutWindow>());
            // The window is deleted through a deferred delete. Those events must be delivered here
            // before the QPointer can turn null.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            QVERIFY(!shown); // discarded: the next one is fresh
        }
        QCOMPARE(texts.size(), 2);
        QCOMPARE(texts[0], texts[1]);
        QCOMPARE(texts[0][0], u"Kemaris v2.10"_s);
        // The main window that opened About must still be loaded afterwards.
        QVERIFY(window == u"frmMain"_s ? Forms::IsLoaded<PersonalDetailsWindow>() : Forms::IsLoaded<ReportWindow>());
        QCOMPARE(desktop.events, QStringList());
    }

    void texts()
    {
        // frmAbout loads the window without showing it, and its texts can be read in that state.
        AboutWindow &about = Forms::frmAbout();
        QCOMPARE(textsOf(about),
                 (QStringList{u"Kemaris v2.10"_s, u"Kemaris v2.10"_s, Description,
                              u"Click here to visit www.lorvanesoftwares.com"_s,
                              u"Home Business Opportunity. Start your own Internet business and make money online. "
                              u"Get this software fully branded for your website."_s,
                              u"Click here for more details."_s, u"OK"_s}));
        // This checks the expected text itself, so that the double space and U+2019 in Description
        // cannot be normalised away unnoticed.
        QVERIFY(Description.contains(u"life.  A person\u2019s"_s));
        QVERIFY(!about.windowIcon().isNull());
        QVERIFY(!Child<QLabel>(&about, "picIcon")->pixmap().isNull());
        QVERIFY(!about.windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
        QVERIFY(!about.windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
        // Equal minimum and maximum sizes mean the window cannot be resized.
        QCOMPARE(about.minimumSize(), about.maximumSize());
    }

    void closes_data()
    {
        QTest::addColumn<QString>("how");
        // Key_Enter is the keypad key and Key_Return is the main one; both must close the window.
        // The close-box row is simulated by calling close().
        for (const char *how : {"Enter", "Return", "Esc", "click OK", "Space on OK", "close box"})
            QTest::newRow(how) << QString::fromLatin1(how);
    }
    void closes()
    {
        QFETCH(QString, how);
        PersonalDetailsWindow &main = Forms::frmMain();
        main.show();
        desktop.clear(); // what the main window's load did
        bool safety = false;
        const QPointer<AboutWindow> shown =
            runAbout([] { ShowAbout(); },
                     [&](AboutWindow &about) {
                         // Keys are sent to the focus widget, so the test first waits until focus
                         // is on OK.
                         QTRY_COMPARE(QApplication::focusWidget(), Child<QPushButton>(&about, "cmdOK"));
                         QWidget *focus = QApplication::focusWidget();
                         if (how == u"Enter"_s)
                             QTest::keyClick(focus, Qt::Key_Enter);
                         else if (how == u"Return"_s)
                             QTest::keyClick(focus, Qt::Key_Return);
                         else if (how == u"Esc"_s)
                             QTest::keyClick(focus, Qt::Key_Escape);
                         else if (how == u"click OK"_s)
                             QTest::mouseClick(Child<QPushButton>(&about, "cmdOK"), Qt::LeftButton);
                         else if (how == u"Space on OK"_s)
                             QTest::keyClick(focus, Qt::Key_Space);
                         else
                             about.close();
                     },
                     &safety);
        QVERIFY(shown);
        QVERIFY2(!safety, "the window stayed open");
        QVERIFY(!Forms::IsLoaded<AboutWindow>());
        QVERIFY(main.isVisible());
        QCOMPARE(desktop.events, QStringList());
    }

    void links_data()
    {
        QTest::addColumn<QString>("link");
        QTest::addColumn<QString>("address");
        QTest::newRow("lblHomePage") << u"lblHomePage"_s
                                     << u"https://www.lorvanesoftwares.com/kemaris/ssd.php?page=home-page"_s;
        QTest::newRow("lblCoBrand") << u"lblCoBrand"_s
                                    << u"https://www.lorvanesoftwares.com/kemaris/ssd.php?page=fully-branded"_s;
    }
    // A link opens its page and leaves the window open.
    void links()
    {
        QFETCH(QString, link);
        QFETCH(QString, address);
        bool safety = false;
        bool stillOpen = false;
        runAbout([] { ShowAbout(); },
                 [&](AboutWindow &about) {
                     // The label is found by the object name given in the data row.
                     auto *label = Child<LinkLabel>(&about, link);
                     QVERIFY(label->font().underline());
                     QCOMPARE(label->cursor().shape(), Qt::PointingHandCursor);
                     QTest::mouseClick(label, Qt::LeftButton);
                     // After the left click, the right click must add no opening and the
                     // double-click must add exactly one, giving the two openings checked below.
                     QTest::mouseClick(label, Qt::RightButton); // only the left button follows a link
                     // A double-click opens the page once.
                     DoubleClick(label);
                     // Pending events are delivered first, so any close that was posted would show
                     // up before the window is checked.
                     QCoreApplication::processEvents();
                     stillOpen = about.isVisible() && QApplication::activeModalWidget() == &about;
                     Child<QPushButton>(&about, "cmdOK")->click();
                 },
                 &safety);
        QVERIFY(!safety);
        QVERIFY(stillOpen);
        QCOMPARE(desktop.openedAddresses(), QStringList({address, address}));
    }

    void textsFit_data()
    {
        QTest::addColumn<QString>("widget");
        // Rows are built from the text widgets that TextWidgetNames finds on a loaded window. The
        // check on Label1 stops the run rather than leaving the test with no rows to run.
        const QStringList names = TextWidgetNames(&Forms::frmAbout());
        for (const QString &name : names)
            QTest::newRow(qPrintable(name)) << name;
        if (!names.contains(u"Label1"_s))
            qFatal("the About window's texts were not found: %s", qPrintable(names.join(u' ')));
    }
    // Every text shows whole in its box, with the fonts this machine has.
    void textsFit()
    {
        QFETCH(QString, widget);
        AboutWindow &about = Forms::frmAbout();
        // The window is shown so that its widgets have their final geometry before they are
        // measured.
        about.show();
        QWidget *w = Child<QWidget>(&about, widget);
        const TextFit fit = MeasureText(w);
        // describe() supplies the failure message for the widget that does not fit.
        QVERIFY2(fit.fits(), fit.describe(w).constData());
    }
};

// QTEST_MAIN creates a QApplication, which these widget tests need.
QTEST_MAIN(TestAboutWindow)
#include "tst_aboutwindow.moc"
