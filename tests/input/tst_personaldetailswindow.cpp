/*
 * Tests the personal-details window as a person meets it: its fixed layout, lists and defaults,
 * control names, tab order and screen-reader names, the refusals given when the button is pressed,
 * the key filter in the name boxes, the move to the report window with the computed sign, the
 * return to a fresh window, its page links and whether its texts fit. init() unloads every window
 * before each test, and shownMain() then builds a new window, shows it and waits until it is
 * active. The installed FakeDesktop records messages, reads, events and opened addresses, and the
 * tests check those records instead of real dialogs or a browser. Controls are reached by object
 * name through Child, so renaming a control breaks these tests.
 */
#include "desktop/webpages.h"
#include "engine/sign.h"
#include "exitscreen/exitscreen.h"
#include "forms/formkit.h"
#include "forms/linklabel.h"
#include "forms/picturebox.h"
#include "input/personaldetailswindow.h"
#include "lifecycle/mainwindows.h"
#include "report/reportdocument.h"
#include "report/reportwindow.h"
#include "report/richtextbox.h"
#include "support/controls.h"
#include "support/fakedesktop.h"
#include "support/windowtesting.h"
#include "tests/support/reporttext.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QGroupBox>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

// Registering Sign lets getSign_data store it in a column and getSign fetch it with QFETCH.
Q_DECLARE_METATYPE(Sign)

namespace {

// Several tests read the focus widget or send keys to it, which works only once the window is
// active. A failed wait only warns, so the later checks report what actually went wrong.
PersonalDetailsWindow &shownMain()
{
    PersonalDetailsWindow &main = Forms::frmMain();
    main.show();
    main.activateWindow();
    if (!QTest::qWaitForWindowActive(&main))
        qWarning("frmMain did not become active");
    return main;
}

// The combo indexes start at zero, so day 31 becomes index 30 and month 2 becomes index 1. The
// year is found by its text; a year that is not listed gives -1 from findText, which clears the
// selection.
void enter(PersonalDetailsWindow &main, const QString &first, const QString &last, int day, int month,
           const QString &year)
{
    Child<QLineEdit>(&main, "txtFName")->setText(first);
    Child<QLineEdit>(&main, "txtlName")->setText(last);
    Child<QComboBox>(&main, "cmbDate")->setCurrentIndex(day - 1);
    Child<QComboBox>(&main, "cmbMonth")->setCurrentIndex(month - 1);
    auto *cmbYear = Child<QComboBox>(&main, "cmbYear");
    cmbYear->setCurrentIndex(cmbYear->findText(year));
}

// The expected report is built with the same ComposeReport and DisplayName calls the window relies
// on. CR LF pairs become LF so the text can be compared with the report box's plain text.
QString reportOf(Sign sign)
{
    QString text = ReportText(ComposeReport(ProfileOf(sign), DisplayName(sign)));
    return text.replace(u"\r\n"_s, u"\n"_s);
}

// What a person can see and use of a personal-details window.
QStringList stateOf(PersonalDetailsWindow &main)
{
    auto *cmbDate = Child<QComboBox>(&main, "cmbDate");
    auto *cmbMonth = Child<QComboBox>(&main, "cmbMonth");
    auto *cmbYear = Child<QComboBox>(&main, "cmbYear");
    // The summed list counts and the visible brand label catch a changed list or promotion that
    // the current texts alone would miss. The focus widget's name is included so that going back
    // must also restore the focus.
    QStringList state{main.windowTitle(),
                      Child<QLineEdit>(&main, "txtFName")->text(),
                      Child<QLineEdit>(&main, "txtMName")->text(),
                      Child<QLineEdit>(&main, "txtlName")->text(),
                      cmbDate->currentText(),
                      cmbMonth->currentText(),
                      cmbYear->currentText(),
                      QString::number(cmbDate->count() + cmbMonth->count() + cmbYear->count()),
                      Child<LinkLabel>(&main, "lblFullBrand")->isVisible() ? u"full brand"_s : u"co-brand"_s,
                      QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString()};
    return state;
}

} // namespace

class TestPersonalDetailsWindow : public QObject {
    Q_OBJECT
    FakeDesktop desktop;

private slots:
    void initTestCase() { Desktop::install(&desktop); }
    void init() { UnloadEverything(desktop); }
    void cleanupTestCase() { UnloadEverything(desktop); }

    void freshWindow()
    {
        PersonalDetailsWindow &main = shownMain();
        QCOMPARE(main.windowTitle(), u"Kemaris v2.10"_s);
        // The central widget keeps a fixed 441 by 275 size, and equal minimum and maximum sizes
        // stop any resizing.
        QCOMPARE(main.centralWidget()->size(), QSize(441, 275));
        QVERIFY(!main.windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
        QVERIFY(!main.windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
        QCOMPARE(main.minimumSize(), main.maximumSize());

        auto *cmbDate = Child<QComboBox>(&main, "cmbDate");
        auto *cmbMonth = Child<QComboBox>(&main, "cmbMonth");
        auto *cmbYear = Child<QComboBox>(&main, "cmbYear");
        auto *txtFName = Child<QLineEdit>(&main, "txtFName");
        auto *lblCobrand = Child<LinkLabel>(&main, "lblCobrand");
        auto *lblFullBrand = Child<LinkLabel>(&main, "lblFullBrand");
        // All 31 days are listed for every month, so impossible dates are refused only on
        // pressing, as refusedEntries shows.
        QCOMPARE(cmbDate->count(), 31);
        QCOMPARE(cmbDate->itemText(0), u"1"_s);
        QCOMPARE(cmbDate->itemText(30), u"31"_s);
        QCOMPARE(cmbMonth->count(), 12);
        QCOMPARE(cmbMonth->itemText(0), u"January"_s);
        QCOMPARE(cmbMonth->itemText(11), u"December"_s);
        // The years run from 1900 to 2099 (200 items), so index 50 is 1950, which is the default
        // selection.
        QCOMPARE(cmbYear->count(), 200);
        QCOMPARE(cmbYear->itemText(0), u"1900"_s);
        QCOMPARE(cmbYear->itemText(199), u"2099"_s);
        QCOMPARE(cmbYear->itemText(50), u"1950"_s);
        QCOMPARE(cmbDate->currentText(), u"1"_s);
        QCOMPARE(cmbMonth->currentText(), u"January"_s);
        QCOMPARE(cmbYear->currentText(), u"1950"_s);
        for (QComboBox *list : {cmbDate, cmbMonth, cmbYear})
            QVERIFY(!list->isEditable());
        for (const char *name : {"txtFName", "txtMName", "txtlName"})
            QVERIFY(Child<QLineEdit>(&main, name)->text().isEmpty());
        QCOMPARE(QApplication::focusWidget(), txtFName);

        // The co-brand label lies behind the fully-branded one, out of sight.
        QVERIFY(lblFullBrand->isVisible());
        QVERIFY(!lblCobrand->isVisible());
        // Both labels have the same geometry, and only the fully-branded one shows until
        // bringToFront selects the co-brand.
        QCOMPARE(lblFullBrand->geometry(), lblCobrand->geometry());
        for (LinkLabel *link : {Child<LinkLabel>(&main, "Label61"), lblCobrand, lblFullBrand}) {
            QVERIFY(link->font().underline());
            QCOMPARE(link->cursor().shape(), Qt::PointingHandCursor);
        }
        QCOMPARE(lblCobrand->text(),
                 u"Co-brand this software for your site.  Increase loyalty and traffic to your site. Put your "
                 u"site's name &  link here. See \"Help\" for details.Click Here for more info on co-branding."_s);
        // The mkmoney action is disabled from the moment the window loads.
        QVERIFY(!Child<QAction>(&main, "mkmoney")->isEnabled());
    }

    // The lists' pop-ups show their items in the lists' own font, also when
    // opened again, and in a fresh window.
    void popUpListsInTheListsFont()
    {
        for (int window = 0; window < 2; ++window) {
            // Every window is unloaded before the second pass, so that pass checks a newly built
            // window.
            UnloadEverything(desktop);
            PersonalDetailsWindow &main = shownMain();
            for (const char *name : {"cmbDate", "cmbMonth", "cmbYear"}) {
                auto *list = Child<QComboBox>(&main, name);
                QCOMPARE(list->font(), Verdana(8.25));
                // Opening each pop-up twice catches a font that is applied only on the first
                // opening.
                for (int opening = 0; opening < 2; ++opening) {
                    list->showPopup();
                    QVERIFY(list->view()->isVisible());
                    QCOMPARE(list->view()->font(), list->font());
                    list->hidePopup();
                }
            }
        }
    }

    void everyControlCarriesItsName()
    {
        PersonalDetailsWindow &main = shownMain();
        const char *const names[] = {"Frame1",   "Frame2",     "Frame3",       "Frame4",  "Frame5",   "Label61",
                                     "Label1",   "Label2",     "Label3",       "Label4",  "Label5",   "Label6",
                                     "txtFName", "txtMName",   "txtlName",     "cmbDate", "cmbMonth", "cmbYear",
                                     "Command1", "lblCobrand", "lblFullBrand", "mnuFile", "mnuHelp"};
        // Passing the name as the failure message tells which control is missing. mnuFile and
        // mnuHelp are looked up as widgets, while the entries below are looked up as actions.
        for (const char *name : names)
            QVERIFY2(main.findChild<QWidget *>(QString::fromLatin1(name)), name);
        const char *const actions[] = {"mnuAstro",  "mnuExit",  "mnuOnline", "mnuVisit",  "mnuHelp1",
                                       "mnuUpdate", "mnuHelp2", "mnuAbout",  "mnuDonate", "mkmoney"};
        for (const char *name : actions)
            QVERIFY2(main.findChild<QAction *>(QString::fromLatin1(name)), name);
        QCOMPARE(Child<QAction>(&main, "mnuAstro")->text(), u"Get My &Egyptian Astrology Sign"_s);
        QCOMPARE(Child<QAction>(&main, "mnuUpdate")->text(), u"Check for Software &Update"_s);
        // The menu entry and the button differ in the case of "My", but both use E as the access
        // key.
        QCOMPARE(Child<QPushButton>(&main, "Command1")->text(), u"Get my &Egyptian Astrology Sign"_s);
    }

    void tabOrderAndScreenReaderNames()
    {
        PersonalDetailsWindow &main = shownMain();
        // Focus starts in txtFName, so seven Tabs visit the other fields and the button, then wrap
        // round to txtFName.
        const char *const order[] = {"txtMName", "txtlName", "cmbDate", "cmbMonth", "cmbYear", "Command1", "txtFName"};
        for (const char *expected : order) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), Child<QWidget>(&main, expected));
        }
        const std::pair<const char *, const char *> named[] = {
            {"txtFName", "*First Name:-"}, {"txtMName", "Middle Name:-"}, {"txtlName", "*Last Name:-"},
            {"cmbDate", "Date:-"},         {"cmbMonth", "Month:-"},       {"cmbYear", "Year:-"},
        };
        for (const auto &[control, name] : named) {
            QWidget *widget = Child<QWidget>(&main, control);
            QAccessibleInterface *a = QAccessible::queryAccessibleInterface(widget);
            QVERIFY(a);
            // Screen readers take the name from the label the box is tied to.
            const auto labels = a->relations(QAccessible::Label);
            QVERIFY2(!labels.isEmpty(), name);
            QCOMPARE(labels[0].first->text(QAccessible::Name), QString::fromUtf8(name));
            // Line edits must carry the name themselves as well; the combo boxes are checked only
            // through their label relation.
            if (qobject_cast<QLineEdit *>(widget))
                QCOMPARE(a->text(QAccessible::Name), QString::fromUtf8(name));
        }
        QAccessibleInterface *link = QAccessible::queryAccessibleInterface(Child<LinkLabel>(&main, "Label61"));
        QCOMPARE(link->role(), QAccessible::Link);
        // Every frame is announced by its own caption, also one inside another.
        const QList<QGroupBox *> frames = main.findChildren<QGroupBox *>();
        // Only three of the five Frame widgets are group boxes, and the loop checks each of those.
        QCOMPARE(frames.size(), 3);
        for (QGroupBox *frame : frames)
            QCOMPARE(QAccessible::queryAccessibleInterface(frame)->text(QAccessible::Name), frame->title());
    }

    void refusedEntries_data()
    {
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("last");
        QTest::addColumn<int>("day");
        QTest::addColumn<int>("month");
        QTest::addColumn<QString>("year");
        QTest::addColumn<bool>("viaMenu");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("focus");
        // The texts must match exactly, including the space before "!" in the last-name message.
        const QString first = u"Please Enter First Name!"_s, last = u"Please Enter Last Name !"_s,
                      day = u"Please Enter Correct Date !"_s, leap = u"Please Enter Correct Date Or Month!"_s;
        for (const bool menu : {false, true}) {
            const char *via = menu ? "menu" : "button";
            // A row with a missing first name and a bad date expects only the name's message,
            // which shows that names are checked before the date.
            QTest::addRow("no first name, bad date (%s)", via)
                << ""
                << "LEE" << 31 << 2 << "1950" << menu << first << "txtFName";
            QTest::addRow("no last name (%s)", via) << "ANN"
                                                    << "" << 31 << 4 << "1950" << menu << last << "txtlName";
            QTest::addRow("31 April (%s)", via) << "ANN"
                                                << "LEE" << 31 << 4 << "1950" << menu << day << "";
            // February 30 is refused with the plain date message even in the leap year 1952.
            // February 29 in 1950 gets the separate leap message.
            QTest::addRow("30 February (%s)", via) << "ANN"
                                                   << "LEE" << 30 << 2 << "1952" << menu << day << "";
            QTest::addRow("29 February 1950 (%s)", via) << "ANN"
                                                        << "LEE" << 29 << 2 << "1950" << menu << leap << "";
        }
    }
    // One message per press, names before the date; the window stays with its entries.
    void refusedEntries()
    {
        QFETCH(QString, first);
        QFETCH(QString, last);
        QFETCH(int, day);
        QFETCH(int, month);
        QFETCH(QString, year);
        QFETCH(bool, viaMenu);
        QFETCH(QString, message);
        QFETCH(QString, focus);
        PersonalDetailsWindow &main = shownMain();
        enter(main, first, last, day, month, year);
        // Focus is moved to the middle name first, so that any later move of focus can be seen.
        Child<QLineEdit>(&main, "txtMName")->setFocus();
        // Unless a name is missing, the focus stays where the press left it.
        QString focusAtMessage;
        // The hook runs while the message is up and records where focus was at that moment. An
        // empty focus column means focus must still be there afterwards.
        desktop.duringMessage = [&] { focusAtMessage = QApplication::focusWidget()->objectName(); };
        if (viaMenu)
            Child<QAction>(&main, "mnuAstro")->trigger();
        else
            QTest::mouseClick(Child<QPushButton>(&main, "Command1"), Qt::LeftButton);
        QCOMPARE(desktop.messages.size(), 1);
        QCOMPARE(desktop.messages[0].text, message);
        QCOMPARE(desktop.messages[0].icon, Desktop::Icon::Information);
        desktop.duringMessage = nullptr;
        QCOMPARE(QApplication::focusWidget()->objectName(), focus.isEmpty() ? focusAtMessage : focus);
        QVERIFY(Forms::IsLoaded<PersonalDetailsWindow>());
        QVERIFY(!Forms::IsLoaded<ReportWindow>());
        QCOMPARE(Child<QLineEdit>(&main, "txtFName")->text(), first);
        QCOMPARE(Child<QLineEdit>(&main, "txtlName")->text(), last);
        QCOMPARE(Child<QComboBox>(&main, "cmbDate")->currentIndex(), day - 1);
        QCOMPARE(Child<QComboBox>(&main, "cmbMonth")->currentIndex(), month - 1);
        QCOMPARE(Child<QComboBox>(&main, "cmbYear")->currentText(), year);
    }

    void enterPressesTheFocusedButton()
    {
        PersonalDetailsWindow &main = shownMain();
        auto *command1 = Child<QPushButton>(&main, "Command1");
        command1->setFocus();
        QTest::keyClick(command1, Qt::Key_Return);
        // Return on the focused button presses it; with the names still empty, the first-name
        // message is the one that is told.
        QCOMPARE(desktop.messageTexts(), QStringList{u"Please Enter First Name!"_s});
    }

    void accessKeyPressesTheButton()
    {
        PersonalDetailsWindow &main = shownMain();
        auto *txtFName = Child<QLineEdit>(&main, "txtFName");
        QCOMPARE(QApplication::focusWidget(), txtFName);
        // Alt+E is the button's access key, so the press reaches the button and no E is typed into
        // the box.
        QTest::keyClick(txtFName, Qt::Key_E, Qt::AltModifier);
        QVERIFY(txtFName->text().isEmpty());
        // The button clicks at once, within the key press.
        QCOMPARE(desktop.messageTexts(), QStringList{u"Please Enter First Name!"_s});
    }

    void keyFilterInTheNameBoxes()
    {
        PersonalDetailsWindow &main = shownMain();
        for (const char *name : {"txtFName", "txtMName", "txtlName"}) {
            auto *box = Child<QLineEdit>(&main, name);
            box->setFocus();
            QTest::keyClicks(box, u"ab c"_s);
            // Letters are turned into capitals and spaces are kept.
            QCOMPARE(box->text(), u"AB C"_s);
            QTest::keyClick(box, Qt::Key_Backspace);
            QCOMPARE(box->text(), u"AB "_s);
            // Return is accepted without any message and inserts nothing.
            QTest::keyClick(box, Qt::Key_Return);
            // Ctrl+H types a Backspace: it erases as that key does.
            QTest::keyClicks(box, u"z"_s);
            QTest::keyClick(box, Qt::Key_H, Qt::ControlModifier);
            QCOMPARE(box->text(), u"AB "_s);
            QVERIFY(desktop.messages.isEmpty());

            // Refused keys: each shows the message and inserts nothing.
            QApplication::clipboard()->setText(u"xyz"_s);
            QTest::keyClick(box, Qt::Key_1);
            QTest::keyClick(box, Qt::Key_Minus);
            QTest::keyClick(box, Qt::Key_Apostrophe);
            QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
            QTest::keyClick(box, Qt::Key_Backspace, Qt::ControlModifier); // the character 127
            QKeyEvent accented(QEvent::KeyPress, 0, Qt::NoModifier, u"\u00e9"_s);
            QApplication::sendEvent(box, &accented);
            QCOMPARE(box->text(), u"AB "_s);
            // There are six refusals, one each for 1, -, ', Ctrl+V, the character 127 and é, and
            // each inserts nothing.
            QCOMPARE(desktop.messages.size(), 6);
            for (const auto &m : std::as_const(desktop.messages)) {
                QCOMPARE(m.text, u"Please Enter Only Alphabet"_s);
                QCOMPARE(m.icon, Desktop::Icon::Information);
            }
            // Alt with a key nobody claims types nothing and says nothing.
            QTest::keyClick(box, Qt::Key_A, Qt::AltModifier);
            QTest::keyClick(box, Qt::Key_1, Qt::AltModifier);
            // Ctrl with a digit types no character: nothing happens.
            QTest::keyClick(box, Qt::Key_1, Qt::ControlModifier);
            QTest::keyClick(box, Qt::Key_5, Qt::ControlModifier);
            QCOMPARE(box->text(), u"AB "_s);
            QCOMPARE(desktop.messages.size(), 6);
            // Text finished in an input method goes through the same filter.
            // Its refusals are told once it has handed over all its text.
            QInputMethodEvent composed;
            composed.setCommitString(u"\u00e91a"_s);
            QApplication::sendEvent(box, &composed);
            // Of the composed "é1a" only the "a" passes, as "A". The two refusals are posted, so
            // the count reaches eight only after events are processed.
            QCOMPARE(box->text(), u"AB A"_s);
            QCOMPARE(desktop.messages.size(), 6);
            QCoreApplication::processEvents();
            QCOMPARE(desktop.messages.size(), 8);
            // Backspace and Enter from an input method act as their keys;
            // neither lands in the box as a character.
            QInputMethodEvent controls;
            // In "b\bc\rd", b gives "AB AB", the backspace removes that B, c gives "AB AC", \r
            // acts as Return, and d gives "AB ACD".
            controls.setCommitString(u"b\bc\rd"_s);
            QApplication::sendEvent(box, &controls);
            QCoreApplication::processEvents();
            QCOMPARE(box->text(), u"AB ACD"_s);
            QCOMPARE(desktop.messages.size(), 8);
            // Resetting to "AB " means the paste below starts from the same text as before.
            box->setText(u"AB "_s);
            // Text that arrives other than by typing is left as it is.
            QApplication::clipboard()->setText(u"o'neil-2"_s);
            // Pasting goes round the key filter, so the digits, apostrophe and hyphen stay as
            // pasted, in lower case.
            box->paste();
            QCOMPARE(box->text(), u"AB o'neil-2"_s);
            // The messages are cleared so the next box starts again from zero.
            desktop.clear();
        }
    }

    void getSign_data()
    {
        QTest::addColumn<int>("day");
        QTest::addColumn<int>("month");
        QTest::addColumn<QString>("year");
        QTest::addColumn<Sign>("sign");
        QTest::addColumn<bool>("viaMenu");
        // Each date runs once through the button and once through the menu, because both must
        // behave the same.
        for (const bool menu : {false, true}) {
            const char *via = menu ? "menu" : "button";
            QTest::addRow("8 January (%s)", via) << 8 << 1 << "1950" << Sign::AmonRa << menu;
            QTest::addRow("1 February (%s)", via) << 1 << 2 << "1950" << Sign::AmonRa << menu;
            QTest::addRow("14 July (%s)", via) << 14 << 7 << "1950" << Sign::Bastet << menu;
            QTest::addRow("23 September (%s)", via) << 23 << 9 << "1950" << Sign::Bastet << menu;
            QTest::addRow("3 October (%s)", via) << 3 << 10 << "1950" << Sign::Bastet << menu;
            QTest::addRow("29 February 1952 (%s)", via) << 29 << 2 << "1952" << Sign::Geb << menu;
            QTest::addRow("29 February 1900 (%s)", via) << 29 << 2 << "1900" << Sign::Geb << menu;
            QTest::addRow("1 January (%s)", via) << 1 << 1 << "1950" << Sign::TheNile << menu;
            QTest::addRow("31 December (%s)", via) << 31 << 12 << "2099" << Sign::Isis << menu;
        }
    }
    void getSign()
    {
        QFETCH(int, day);
        QFETCH(int, month);
        QFETCH(QString, year);
        QFETCH(Sign, sign);
        QFETCH(bool, viaMenu);
        PersonalDetailsWindow &main = shownMain();
        enter(main, u" "_s, u"LEE"_s, day, month, year); // a blank first name counts as given
        if (viaMenu)
            Child<QAction>(&main, "mnuAstro")->trigger();
        else
            QTest::mouseClick(Child<QPushButton>(&main, "Command1"), Qt::LeftButton);

        QVERIFY(desktop.messages.isEmpty());
        // Moving on unloads the personal-details window and leaves only the report window loaded.
        QVERIFY(!Forms::IsLoaded<PersonalDetailsWindow>());
        QVERIFY(Forms::IsLoaded<ReportWindow>());
        ReportWindow &display = Forms::frmDisplay();
        QVERIFY(display.isVisible());
        QCOMPARE(display.windowTitle(), u"Kemaris v2.10"_s);
        auto *picGod = Child<PictureBox>(&display, "picGod");
        QAccessibleInterface *portrait = QAccessible::queryAccessibleInterface(picGod);
        QCOMPARE(portrait->role(), QAccessible::Graphic);
        QCOMPARE(portrait->text(QAccessible::Name), DisplayName(sign));
        QCOMPARE(Child<QLabel>(&display, "lblGodName")->text(), DisplayName(sign));
        auto *report = Child<RichTextBox>(&display, "RTB");
        QCOMPARE(report->toPlainText(), reportOf(sign));
        // The report opens with the cursor at its start and nothing selected.
        QCOMPARE(report->textCursor().position(), 0);
        QCOMPARE(report->SelLength(), 0);
        // The chosen sign's profile is also kept as the current one for the rest of the program.
        QCOMPARE(CurrentSignProfile(), ProfileOf(sign));
        // Moving on never leaves the exit screen in sight.
        QWidget *exitScreen = Forms::Loaded<ExitScreen>();
        QVERIFY(!exitScreen || !exitScreen->isVisible());
        // The only visible top-level widget must be the report window.
        const QList<QWidget *> visible = [] {
            QList<QWidget *> list;
            for (QWidget *w : QApplication::topLevelWidgets())
                if (w->isVisible())
                    list.append(w);
            return list;
        }();
        QCOMPARE(visible, QList<QWidget *>{&display});
    }

    // Back gives a window that cannot be told from a fresh one.
    void backGivesAFreshWindow()
    {
        PersonalDetailsWindow &first = shownMain();
        const QStringList fresh = stateOf(first);
        enter(first, u"ANN"_s, u"LEE"_s, 14, 7, u"1987"_s);
        Child<QLineEdit>(&first, "txtMName")->setText(u"MAY"_s);
        QTest::mouseClick(Child<QPushButton>(&first, "Command1"), Qt::LeftButton);
        // The deferred deletes are delivered so that the first window is really gone before Back
        // is pressed.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

        desktop.clear();
        // The desktop was cleared just above, so the read counted below comes only from Back.
        QTest::mouseClick(Child<QPushButton>(&Forms::frmDisplay(), "cmdBack"), Qt::LeftButton);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!Forms::IsLoaded<ReportWindow>());
        // The new window's load ran the update reminder again (silently: it asked today).
        QCOMPARE(desktop.reads.size(), 1);
        QVERIFY(desktop.messages.isEmpty());
        PersonalDetailsWindow &again = shownMain();
        QVERIFY(again.isVisible());
        // The new window matches the fresh state captured earlier, so nothing entered before going
        // back carries over.
        QCOMPARE(stateOf(again), fresh);
        QWidget *exitScreen = Forms::Loaded<ExitScreen>();
        // The exit screen stays loaded but hidden.
        QVERIFY(exitScreen && !exitScreen->isVisible());
    }

    // AddPageLinkRows supplies the element, page and doubleClick columns that pageLinks fetches.
    void pageLinks_data() { AddPageLinkRows(); }
    // Each opens exactly its address, once per click.
    void pageLinks()
    {
        QFETCH(QString, element);
        QFETCH(QString, page);
        QFETCH(bool, doubleClick);
        PersonalDetailsWindow &main = shownMain();
        QObject *link = Child<QObject>(&main, element);
        auto *label = qobject_cast<LinkLabel *>(link);
        // lblCobrand sits hidden behind the fully-branded label, so it is brought to the front
        // before it is used.
        if (element == u"lblCobrand"_s)
            main.bringToFront(PersonalDetailsWindow::Promotion::CoBrand);
        UsePageLink(&main, element, doubleClick);
        // One opening is expected for a double-click row and two otherwise.
        QCOMPARE(desktop.openedAddresses(), QStringList(doubleClick ? 1 : 2, PageLinkAddress(page)));
        QVERIFY(Forms::IsLoaded<PersonalDetailsWindow>());
        QVERIFY(desktop.messages.isEmpty());

        // With no browser to start, nothing is shown and the window carries on.
        desktop.browserStarts = false;
        if (label)
            QTest::mouseClick(label, Qt::LeftButton);
        else
            qobject_cast<QAction *>(link)->trigger();
        // A browser that fails to start is only recorded as an event; no message is shown.
        QCOMPARE(desktop.events.last(), u"open failed"_s);
        QCOMPARE(desktop.messages.size(), 0);
        QVERIFY(main.isVisible());
    }

    void makeMoneyCannotBeChosen()
    {
        PersonalDetailsWindow &main = shownMain();
        auto *mkmoney = Child<QAction>(&main, "mkmoney");
        QVERIFY(!mkmoney->isEnabled());
        mkmoney->trigger();
        // Neither triggering the disabled action nor pressing Alt+O opens anything.
        QTest::keyClick(&main, Qt::Key_O, Qt::AltModifier);
        QVERIFY(desktop.opened.isEmpty());
    }

    void everyTextFits()
    {
        PersonalDetailsWindow &main = shownMain();
        // Texts must fit with each promotion in front, since the two labels show different texts
        // in the same place.
        QCOMPARE(ClippedTexts(&main), QStringList());
        main.bringToFront(PersonalDetailsWindow::Promotion::CoBrand);
        QCOMPARE(ClippedTexts(&main), QStringList());
        // The menu bar holds all its entries on one line.
        int right = 0;
        for (QAction *a : main.menuBar()->actions())
            right = qMax(right, main.menuBar()->actionGeometry(a).right());
        // If the rightmost entry's edge lies inside the window width, no menu entry wraps onto a
        // second line.
        QVERIFY(right < main.width());
    }
};

// QTEST_MAIN creates the QApplication that the windows need.
QTEST_MAIN(TestPersonalDetailsWindow)
#include "tst_personaldetailswindow.moc"
