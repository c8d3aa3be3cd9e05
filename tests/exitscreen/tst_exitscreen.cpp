// The exit screen: its appeal, the refer-a-friend boxes and their
// placeholders, the space filter of the address boxes, the order of the
// Submit checks, the request address, the links, and whether every text
// shows whole.
#include "content/brand.h"
#include "desktop/desktop.h"
#include "desktop/webpages.h"
#include "engine/random.h"
#include "exitscreen/exitscreen.h"
#include "exitscreen/referafriend.h"
#include "forms/formkit.h"
#include "lifecycle/mainwindows.h"
#include "support/fakedesktop.h"
#include "support/windowtesting.h"
#include "tests/support/controls.h"
#include "tests/support/textfit.h"

#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QGroupBox>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QUrlQuery>

using namespace Qt::Literals::StringLiterals;

namespace {

// The board's domain comes from the brand, so the expected appeal texts and check box caption
// follow whatever the brand sets rather than a fixed name.
const QString Board = Brand::BoardDomain;
// The address that links() expects the check box to open on each click or Space press.
const QString Home = u"https://www.lorvanesoftwares.com/kemaris/ssd.php?page=home-page"_s;
// The address that links() expects the lblGoToHome link to open, once per click and once per
// double-click.
const QString Softwares = u"https://www.lorvanesoftwares.com/kemaris/ssd.php?page=lorvanesoftwares"_s;
// The value requestAddress and requestAddressExact expect for taf6 in each request. It is compared
// fully decoded in one test and left unencoded in the exact address.
const QString ProductFolder = u"https://www.lorvanesoftwares.com/kemaris/"_s;

// The five values in the order of the request's keys taf1..taf5.
struct Form {
    // fill() writes these into txtName, txtEmail, txtMessage, txtFriendName and txtFriendEmail in
    // this order. submitChecks compares each one, trimmed, with its kept str variable.
    QString name, email, message, friendName, friendEmail;
};

} // namespace

// Registering Form lets it serve as a QTest data column, declared with addColumn<Form> and read
// back with QFETCH(Form, form).
Q_DECLARE_METATYPE(Form)

class TestExitScreen : public QObject {
    Q_OBJECT
    FakeDesktop desktop;

    // The exit screen, loaded with r for its appeal, shown and active.
    ExitScreen &exitScreen(float r = 0.5f)
    {
        // The source is replaced before the screen is fetched, and the lambda returns r on each
        // call. So whatever the screen draws while loading is fixed to r, and appeal() and
        // textsFit() can pick each appeal text.
        Random::SetSource([r] { return r; });
        // init() calls UnloadEverything before each test row, so the screen fetched here is the
        // one that loads under the source just set.
        ExitScreen &screen = Forms::frmNagScreen2();
        // Activation is requested and awaited because several tests compare
        // QApplication::focusWidget(). A failed wait only warns, so the focus checks themselves
        // report the problem.
        screen.activateWindow();
        if (!QTest::qWaitForWindowActive(&screen))
            qWarning("the exit screen did not become active");
        return screen;
    }

    // Goes through the screen's own setText for all five boxes, the plain text message box
    // included, so each box is set the same way the screen's text() reads it back.
    void fill(ExitScreen &screen, const Form &form)
    {
        // The placeholders test shows that focus-in is what empties a placeholder. Setting text
        // directly here skips that step, so a Form field equal to a placeholder stays in the box,
        // as submitChecks' untouched row needs.
        screen.setText(Child<QLineEdit>(&screen, "txtName"), form.name);
        screen.setText(Child<QLineEdit>(&screen, "txtEmail"), form.email);
        screen.setText(Child<QPlainTextEdit>(&screen, "txtMessage"), form.message);
        screen.setText(Child<QLineEdit>(&screen, "txtFriendName"), form.friendName);
        screen.setText(Child<QLineEdit>(&screen, "txtFriendEmail"), form.friendEmail);
    }

private slots:
    void initTestCase()
    {
        // Unloading or closing the screen between tests must not end the application before the
        // remaining rows run.
        QApplication::setQuitOnLastWindowClosed(false);
        // Routes the screen's messages and opened addresses to the fake. The tests then read its
        // messages, opened and ends lists instead of showing real dialogs or starting a browser.
        Desktop::install(&desktop);
    }
    // The fake desktop is passed in as well. Tests below expect its messages and opened lists to
    // start empty and the screen to load afresh with the r they choose.
    void init() { UnloadEverything(desktop); }
    void cleanupTestCase()
    {
        UnloadEverything(desktop);
        // An empty function replaces the fixed-r lambda, so the stub chosen by exitScreen() does
        // not outlive the test run.
        Random::SetSource({});
    }

    // Rows sit on both edges of each quarter of [0, 1). For example, 0.2499 still gives the first
    // text and 0.25 gives the second. The largest float below 1, about 0.99999994, still gives the
    // fourth, so no r picks past the last text.
    void appeal_data()
    {
        QTest::addColumn<float>("r");
        QTest::addColumn<QString>("text");
        // Must match the screen's label letter for letter, spelling included, since QCOMPARE
        // checks exact equality.
        const QString first =
            u"Lorvane Softwares, such as this can be created and maintained only with your support. The best way to "
            u"support Lorvane is to visit %1 regularly and take part in the discussions and other activities on the "
            u"board."_s.arg(Board);
        // QString::arg replaces every %1, so the board's domain appears three times in this text.
        const QString second = u"Visit %1 regularly. Support %1 by taking part in the discussions and other "
                               u"activities. These softwares cannot be supported and maintained, without you "
                               u"regularly visiting %1"_s.arg(Board);
        const QString third = u"%1 is a FREE online discussion forum for all things mystic. To help %1 develop and "
                              u"maintain this software visit Lorvane regularly."_s.arg(Board);
        const QString fourth = u"%1 needs your help. All you need to do is visit %1 regularly and take part in the "
                               u"various discussions and activites to help us maintain and develop more Lorvane "
                               u"Softwares."_s.arg(Board);
        QTest::newRow("0") << 0.0f << first;
        QTest::newRow("0.2499") << 0.2499f << first;
        QTest::newRow("0.25") << 0.25f << second;
        QTest::newRow("0.4999") << 0.4999f << second;
        QTest::newRow("0.5") << 0.5f << third;
        QTest::newRow("0.75") << 0.75f << fourth;
        QTest::newRow("0.9999") << 0.9999f << fourth;
        // std::nextafter(1.0f, 0.0f) is the largest float below 1. It is the top of the range a
        // source could return.
        QTest::newRow("largest below 1") << std::nextafter(1.0f, 0.0f) << fourth;
    }
    // The appeal is picked by the quarter r falls in when the screen loads.
    void appeal()
    {
        QFETCH(float, r);
        QFETCH(QString, text);
        // The free function and the label of a screen loaded with the same r must agree. That ties
        // the shown text to AppealText's choice rather than to a fixed label.
        QCOMPARE(AppealText(r), text);
        QCOMPARE(Child<QLabel>(&exitScreen(r), "Label2")->text(), text);
    }

    void loadedScreen()
    {
        ExitScreen &screen = exitScreen();
        QVERIFY(screen.isVisible());
        // The exit screen is expected to sit above other windows.
        QVERIFY(screen.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        QCOMPARE(screen.windowTitle(), u"Kemaris v2.10"_s);
        QCOMPARE(Child<QLabel>(&screen, "lblNagScreen2Caption")->text(), u"Kemaris v2.10"_s);
        QVERIFY(!screen.windowIcon().isNull());
        QVERIFY(!Child<QLabel>(&screen, "picNagscreen2Icon")->pixmap().isNull());
        auto *close = Child<QPushButton>(&screen, "cmdClose");
        QCOMPARE(close->text(), u"E&xit"_s);
        auto *check = Child<QCheckBox>(&screen, "Check1");
        QCOMPARE(check->text(), u"Click Here To Visit %1 Now"_s.arg(Board));
        QVERIFY(!check->isChecked());
        QCOMPARE(Child<QLabel>(&screen, "lblGoToHome")->text(), u"Click Here To Visit Lorvane Softwares"_s);

        const QStringList placeholders{u"Your Name"_s, u"Your Email Address"_s, u"Friend's Name"_s,
                                       u"Friend's Email Address"_s};
        // The four line edits hold their placeholders as real text, not as Qt placeholderText, so
        // text() returns them. The placeholders and submitChecks tests depend on this.
        QCOMPARE(
            (QStringList{Child<QLineEdit>(&screen, "txtName")->text(), Child<QLineEdit>(&screen, "txtEmail")->text(),
                         Child<QLineEdit>(&screen, "txtFriendName")->text(),
                         Child<QLineEdit>(&screen, "txtFriendEmail")->text()}),
            placeholders);
        auto *message = Child<QPlainTextEdit>(&screen, "txtMessage");
        // The screen's text() reports the line break as \r\n while the widget itself holds \n.
        // Compare through screen.text() whenever a test expects \r\n.
        QCOMPARE(screen.text(message), u"Your Message\r\n"_s);
        QCOMPARE(message->toPlainText(), u"Your Message\n"_s);
        // The message box lies wholly outside what the frame shows.
        QVERIFY(VisiblePart(message, message->rect()).isEmpty());
        // The Exit button starts with the focus. placeholders() and tabOrder() both start from
        // this.
        QCOMPARE(QApplication::focusWidget(), close);
        // A window to screen readers, named by its caption.
        QAccessibleInterface *window = QAccessible::queryAccessibleInterface(&screen);
        // The screen is exposed to accessibility as a Window whose name is the caption, not the
        // object name.
        QCOMPARE(window->role(), QAccessible::Window);
        QCOMPARE(window->text(QAccessible::Name), u"Kemaris v2.10"_s);
        // Both frames are announced by their own captions.
        for (const char *name : {"Frame2", "Frame6"}) {
            auto *frame = Child<QGroupBox>(&screen, name);
            // Each group box's accessible name must equal its own title, checked for both frames.
            QCOMPARE(QAccessible::queryAccessibleInterface(frame)->text(QAccessible::Name), frame->title());
        }
    }

    void placeholders_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("before");  // what the box holds before it gets the focus
        QTest::addColumn<QString>("entered"); // what it holds after the focus came in
        QTest::addColumn<QString>("typed");   // typed while it has the focus; null: nothing
        QTest::addColumn<QString>("left");    // what it holds after the focus went

        // none is a default-constructed, null QString. placeholders() types only when typed is not
        // null, so u""_s (empty but not null) and none mean different things in the rows.
        const QString none;
        const struct {
            const char *box, *placeholder;
        } boxes[] = {{"txtName", "Your Name"},
                     {"txtEmail", "Your Email Address"},
                     {"txtMessage", "Your Message"},
                     {"txtFriendName", "Friend's Name"},
                     {"txtFriendEmail", "Friend's Email Address"}};
        // Eight rows per box for five boxes give 40 rows, and the two message rows below bring the
        // total to 42.
        for (const auto &b : boxes) {
            const QString p = QString::fromLatin1(b.placeholder);
            // Focus-in on the exact placeholder empties the box. Leaving it empty puts the
            // placeholder back.
            QTest::addRow("%s: placeholder emptied, put back", b.box) << b.box << p << u""_s << none << p;
            // The comparison ignores surrounding spaces. "  Your Name " is emptied on entry, and
            // leaving restores the bare placeholder without those spaces.
            QTest::addRow("%s: placeholder in spaces emptied", b.box)
                << b.box << u"  "_s + p + u" "_s << u""_s << none << p;
            // The match is case-sensitive, so "YOUR NAME" counts as a real value and is kept
            // through focus-in and focus-out.
            QTest::addRow("%s: other letter case stays", b.box)
                << b.box << p.toUpper() << p.toUpper() << none << p.toUpper();
            QTest::addRow("%s: placeholder and more stays", b.box)
                << b.box << p + u"s"_s << p + u"s"_s << none << p + u"s"_s;
            // Only the space character is ignored. A leading tab makes the text differ from the
            // placeholder, so nothing is emptied or restored.
            QTest::addRow("%s: tab is not a space", b.box)
                << b.box << u"\t"_s + p << u"\t"_s + p << none << u"\t"_s + p;
            // Typing only spaces and leaving counts as empty, so the placeholder is restored.
            QTest::addRow("%s: spaces only restored", b.box) << b.box << p << u""_s << u"   "_s << p;
            QTest::addRow("%s: empty restored", b.box) << b.box << u""_s << u""_s << none << p;
            // A real value keeps its surrounding spaces on focus-out. Trimming only happens when
            // Submit reads the boxes.
            QTest::addRow("%s: spaces kept around a value", b.box)
                << b.box << p << u""_s << u"  a@b.c "_s << u"  a@b.c "_s;
        }
        // As loaded, the message box holds its placeholder and a line break.
        QTest::newRow("txtMessage: as loaded, not emptied")
            << "txtMessage" << u"Your Message\r\n"_s << u"Your Message\r\n"_s << none << u"Your Message\r\n"_s;
        // A lone \r\n is not treated as empty on focus-out, so the line break stays and the
        // placeholder is not restored.
        QTest::newRow("txtMessage: a line break is not empty")
            << "txtMessage" << u"Your Message"_s << u""_s << u"\r\n"_s << u"\r\n"_s;
    }
    void placeholders()
    {
        QFETCH(QString, box);
        QFETCH(QString, before);
        QFETCH(QString, entered);
        QFETCH(QString, typed);
        QFETCH(QString, left);
        ExitScreen &screen = exitScreen();
        QWidget *target = Child<QWidget>(&screen, box);
        QWidget *close = Child<QPushButton>(&screen, "cmdClose");
        QCOMPARE(QApplication::focusWidget(), close);

        screen.setText(target, before);
        // TabFocusReason gives a genuine focus-in, which is what empties a placeholder.
        target->setFocus(Qt::TabFocusReason);
        QCOMPARE(QApplication::focusWidget(), target);
        QCOMPARE(screen.text(target), entered);
        if (!typed.isNull())
            screen.setText(target, typed);
        // Moving the focus to Exit delivers the focus-out that restores a placeholder.
        close->setFocus(Qt::TabFocusReason);
        QCOMPARE(QApplication::focusWidget(), close);
        QCOMPARE(screen.text(target), left);
        // Placeholder handling alone must never raise a message.
        QCOMPARE(desktop.messages.size(), 0);
    }

    void spaceFilter_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("result");
        QTest::addColumn<int>("refused");
        QTest::addColumn<bool>("composed"); // finished in an input method, not typed key by key
        QTest::newRow("your address") << "txtEmail" << u"a b@c.d"_s << u"ab@c.d"_s << 1 << false;
        QTest::newRow("friend's address") << "txtFriendEmail" << u" x  y "_s << u"xy"_s << 4 << false;
        // Name and message boxes take spaces, leading and trailing ones too, without a message.
        QTest::newRow("your name") << "txtName" << u"Ann Lee "_s << u"Ann Lee "_s << 0 << false;
        QTest::newRow("friend's name") << "txtFriendName" << u" Bo Li"_s << u" Bo Li"_s << 0 << false;
        QTest::newRow("message") << "txtMessage" << u"hi there"_s << u"hi there"_s << 0 << false;
        // U+00A0 is not the space character, so it passes the address filter.
        QTest::newRow("no-break space is not a space") << "txtEmail" << u"a\u00a0b"_s << u"a\u00a0b"_s << 0 << false;
        QTest::newRow("your address, composed") << "txtEmail" << u"a b@c.d"_s << u"ab@c.d"_s << 1 << true;
        QTest::newRow("friend's address, composed") << "txtFriendEmail" << u" x  y "_s << u"xy"_s << 4 << true;
        QTest::newRow("message, composed") << "txtMessage" << u"hi there"_s << u"hi there"_s << 0 << true;
        QTest::newRow("address without a space, composed") << "txtEmail" << u"ab@c.d"_s << u"ab@c.d"_s << 0 << true;
    }
    // A space typed in an address box is refused with a message, the focus
    // staying in the box; other boxes take it.
    void spaceFilter()
    {
        QFETCH(QString, box);
        QFETCH(QString, keys);
        QFETCH(QString, result);
        QFETCH(int, refused);
        QFETCH(bool, composed);
        ExitScreen &screen = exitScreen();
        QWidget *target = Child<QWidget>(&screen, box);
        // Puts the placeholder in first so focus-in empties the box. Keys then go into an empty
        // box, which the next check confirms.
        screen.setText(target, screen.placeholderOf(target));
        target->setFocus(Qt::TabFocusReason);
        QCOMPARE(screen.text(target), QString()); // the placeholder went
        QWidget *focusDuringMessage = nullptr;
        QString textDuringMessage;
        // A hook on the fake desktop. It records which widget had the focus and what the box held
        // when a message was raised, checked after input.
        desktop.duringMessage = [&] {
            focusDuringMessage = QApplication::focusWidget();
            textDuringMessage = screen.text(target);
        };

        if (composed) {
            // A commit-only input method event delivers the whole string at once, the way a
            // finished composition arrives, rather than key by key.
            QInputMethodEvent finished;
            finished.setCommitString(keys);
            QApplication::sendEvent(target, &finished);
            // Told once the input method has handed over all its text.
            QCOMPARE(desktop.messages.size(), 0);
            QCoreApplication::processEvents();
            if (refused)
                QCOMPARE(textDuringMessage, result);
        } else {
            QTest::keyClicks(target, keys);
        }

        // The hook captures this function's locals by reference, so it is cleared before they go
        // out of scope.
        desktop.duringMessage = nullptr;
        QCOMPARE(screen.text(target), result);
        QCOMPARE(desktop.messages.size(), refused);
        // Each refusal, however many there are, uses the same text, a critical icon and a single
        // OK button.
        for (const FakeDesktop::Message &message : std::as_const(desktop.messages)) {
            QCOMPARE(message, (FakeDesktop::Message{u"Email Address Cannot Contain Space"_s, Desktop::Icon::Critical,
                                                    Desktop::Buttons::Ok}));
        }
        // The refusal does not move the focus: it is in the box both after input and while the
        // message is up.
        QCOMPARE(QApplication::focusWidget(), target);
        if (refused)
            QCOMPARE(focusDuringMessage, target);
    }

    // An input method that places the cursor as it hands over its text
    // counts the spaces in: the cursor ends where the text went in.
    void cursorAfterComposedAddress()
    {
        ExitScreen &screen = exitScreen();
        auto *box = Child<QLineEdit>(&screen, "txtEmail");
        box->setFocus(Qt::TabFocusReason);
        box->setText(u"xy"_s);
        // Cursor after "x", so the commit goes between "x" and "y".
        box->setCursorPosition(1);
        // The Selection attribute at 4 counts the committed "a b" with its space: "x" plus "a b"
        // puts the cursor at 4 in "xa by". Once the space is dropped the text is "xaby", and the
        // cursor must sit at 3, right after "ab".
        QInputMethodEvent finished(QString(), {{QInputMethodEvent::Selection, 4, 0, QVariant()}});
        finished.setCommitString(u"a b"_s);
        QApplication::sendEvent(box, &finished);
        QCoreApplication::processEvents();
        QCOMPARE(box->text(), u"xaby"_s);
        QCOMPARE(box->cursorPosition(), 3);
        // The one space in the commit gives exactly one refusal message.
        QCOMPARE(desktop.messages.size(), 1);
    }

    // Pasted text is not looked at: a pasted space stays.
    void pastedSpaceKept()
    {
        ExitScreen &screen = exitScreen();
        for (QLineEdit *target : {Child<QLineEdit>(&screen, "txtEmail"), Child<QLineEdit>(&screen, "txtFriendEmail")}) {
            target->setFocus(Qt::TabFocusReason);
            QApplication::clipboard()->setText(u"a b@c.d"_s);
            // Ctrl+V pastes from the clipboard set just above. The pasted space survives in both
            // address boxes and no message is raised.
            QTest::keyClick(target, Qt::Key_V, Qt::ControlModifier);
            QCOMPARE(target->text(), u"a b@c.d"_s);
        }
        QCOMPARE(desktop.messages.size(), 0);
    }

    void submitChecks_data()
    {
        QTest::addColumn<Form>("form");
        QTest::addColumn<QString>("message"); // empty: the request goes out

        const Form good{u"Ann"_s, u"ann@example.com"_s, u"Hello"_s, u"Bob"_s, u"bob@example.org"_s};
        const QString distinct = u"Please Enter Distinct Email Addresses"_s,
                      proper = u"Please Enter Proper Email Address"_s;
        // Copies the all-valid form and applies one change, so each row differs from a form that
        // is sent in exactly the fields it names.
        const auto with = [&good](auto change) {
            Form f = good;
            change(f);
            return f;
        };
        // The untouched addresses differ, so the distinct check passes. The proper check then
        // fails because "Your Email Address" has no @.
        QTest::newRow("untouched form") << Form{u"Your Name"_s, u"Your Email Address"_s, u"Your Message\r\n"_s,
                                                u"Friend's Name"_s, u"Friend's Email Address"_s}
                                        << proper;
        // Both a missing name and equal addresses are present, and the distinct message wins. This
        // shows the address checks run before the name check.
        QTest::newRow("same addresses, before a missing name") << with([](Form &f) {
            f.name.clear();
            f.friendEmail = f.email;
        }) << distinct;
        QTest::newRow("same addresses once trimmed") << with([](Form &f) {
            f.email = u"  a@b.c"_s;
            f.friendEmail = u"a@b.c "_s;
        }) << distinct;
        // " " and "" both trim to empty and so count as equal, giving the distinct message rather
        // than the proper one.
        QTest::newRow("both addresses empty") << with([](Form &f) {
            f.email = u" "_s;
            f.friendEmail.clear();
        }) << distinct;
        // The comparison is case-sensitive, so these two addresses count as distinct and the
        // request goes out.
        QTest::newRow("addresses differing in letter case") << with([](Form &f) {
            f.email = u"Ann@Example.com"_s;
            f.friendEmail = u"ann@example.com"_s;
        }) << QString();
        QTest::newRow("no @ in yours") << with([](Form &f) { f.email = u"ann.example.com"_s; }) << proper;
        QTest::newRow("no @ in your friend's") << with([](Form &f) { f.friendEmail = u"bob.example.org"_s; }) << proper;
        QTest::newRow("no . in yours") << with([](Form &f) { f.email = u"ann@example"_s; }) << proper;
        QTest::newRow("no . in your friend's") << with([](Form &f) { f.friendEmail = u"bob@example"_s; }) << proper;
        // The proper-address check also runs before the name check.
        QTest::newRow("no @ in yours, before a missing name") << with([](Form &f) {
            f.name.clear();
            f.email = u"ann"_s;
        }) << proper;
        QTest::newRow("name is its placeholder")
            << with([](Form &f) { f.name = u" Your Name "_s; }) << u"Please Enter Your Name"_s;
        // With both name and message bad, only the name message appears. Each failed check stops
        // at its own message.
        QTest::newRow("name of spaces, message missing too") << with([](Form &f) {
            f.name = u"   "_s;
            f.message.clear();
        }) << u"Please Enter Your Name"_s;
        QTest::newRow("message is its placeholder")
            << with([](Form &f) { f.message = u"Your Message"_s; }) << u"Please Enter Your Message"_s;
        QTest::newRow("message of spaces, friend's name missing too") << with([](Form &f) {
            f.message = u"  "_s;
            f.friendName.clear();
        }) << u"Please Enter Your Message"_s;
        QTest::newRow("friend's name is its placeholder")
            << with([](Form &f) { f.friendName = u"Friend's Name"_s; }) << u"Please Enter Your Friend's Name"_s;
        QTest::newRow("friend's name empty")
            << with([](Form &f) { f.friendName.clear(); }) << u"Please Enter Your Friend's Name"_s;
        // Trimming removes spaces only, so the loaded "Your Message\r\n" is not its placeholder
        // and is sent as a real message.
        QTest::newRow("message as loaded is sent")
            << with([](Form &f) { f.message = u"Your Message\r\n"_s; }) << QString();
        QTest::newRow("everything given") << good << QString();
    }
    // Submit keeps the five trimmed texts whatever happens, then checks the
    // addresses, then the five values, in this order.
    void submitChecks()
    {
        QFETCH(Form, form);
        QFETCH(QString, message);
        ExitScreen &screen = exitScreen();
        // A sentinel value, so a row stopped by a check can be seen to leave the request address
        // untouched.
        strTellAFriendURL = u"unchanged"_s;
        fill(screen, form);

        QTest::mouseClick(Child<QPushButton>(&screen, "cmdSubmit"), Qt::LeftButton);

        const auto trimmed = [](const QString &text) { return TrimSpaces(text); };
        // The five kept values are the trimmed box texts whether or not a check then stops the
        // request.
        QCOMPARE(strYourName, trimmed(form.name));
        QCOMPARE(strYourEmail, trimmed(form.email));
        QCOMPARE(strYourMessage, trimmed(form.message));
        QCOMPARE(strFriendName, trimmed(form.friendName));
        QCOMPARE(strFriendEmail, trimmed(form.friendEmail));
        if (message.isEmpty()) {
            QCOMPARE(desktop.messages.size(), 0);
            QCOMPARE(desktop.opened.size(), 1);
            // The address opened is the one kept in strTellAFriendURL.
            QCOMPARE(desktop.opened[0], QUrl(strTellAFriendURL));
        } else {
            QCOMPARE(desktop.messages,
                     (QList<FakeDesktop::Message>{{message, Desktop::Icon::Critical, Desktop::Buttons::Ok}}));
            QCOMPARE(desktop.opened.size(), 0);
            QCOMPARE(strTellAFriendURL, u"unchanged"_s);
        }
        // Submitting, sent or refused, neither unloads the screen nor ends the program.
        QVERIFY(Forms::IsLoaded<ExitScreen>());
        QCOMPARE(desktop.ends, 0);
    }

    void requestAddress_data()
    {
        QTest::addColumn<Form>("form");
        QTest::newRow("plain") << Form{u"Ann Lee"_s, u"ann@example.com"_s, u"Hello there"_s, u"Bob"_s,
                                       u"bob@example.org"_s};
        // Values containing &, = and key-like text such as "&taf6=" must stay inside their own
        // value. They must not add keys or replace page or taf6.
        QTest::newRow("& and =") << Form{u"A&B=C"_s, u"a&taf2=x@y.z"_s, u"m&taf6=https://evil.example/"_s, u"F=G&H"_s,
                                         u"f@x.y&page=home-page"_s};
        QTest::newRow("# and ?") << Form{u"Ann #1?"_s, u"a#b@c.d"_s, u"what?#frag"_s, u"?x=1"_s, u"q@r.s#"_s};
        QTest::newRow("spaces around and inside")
            << Form{u"  Ann  Lee "_s, u" ann@x.y "_s, u" two  spaces "_s, u" Bo "_s, u"bo@x.y  "_s};
        QTest::newRow("line breaks") << Form{u"Ann"_s, u"a@b.c"_s, u"line one\r\nline two\r\n"_s, u"Bob"_s, u"b@c.d"_s};
        // Text outside ASCII, including a character outside the Basic Multilingual Plane, must
        // come back unchanged once decoded.
        QTest::newRow("letters outside ASCII")
            << Form{u"Zo\u00eb \u00c5ngstr\u00f6m"_s, u"zo\u00eb@ex\u00e4mple.com"_s,
                    u"\u041f\u0440\u0438\u0432\u0435\u0442, \u4e16\u754c \U0001F600"_s, u"Jos\u00e9"_s,
                    u"jos\u00e9@correo.es"_s};
        // Literal % and + must be encoded too, so "%26" comes back as the three characters typed
        // and not as "&".
        QTest::newRow("% and +") << Form{u"100% + more"_s, u"a+b@c.d"_s, u"%26%3D%"_s, u"%"_s, u"x%2@y.z"_s};
        QTest::newRow("semicolons and slashes")
            << Form{u"a;b"_s, u"a;taf1=x@y.z"_s, u"/../?;"_s, u"\\n"_s, u"b/c@d.e"_s};
    }
    // Whatever is typed comes back, trimmed, as exactly the value of its own
    // key; no key is added, dropped or changed.
    void requestAddress()
    {
        QFETCH(Form, form);
        ExitScreen &screen = exitScreen();
        fill(screen, form);
        QTest::mouseClick(Child<QPushButton>(&screen, "cmdSubmit"), Qt::LeftButton);
        QCOMPARE(desktop.messageTexts(), QStringList());
        QCOMPARE(desktop.opened.size(), 1);

        const QUrl url = desktop.opened[0];
        QCOMPARE(url.scheme(), u"https"_s);
        QCOMPARE(url.host(), u"www.lorvanesoftwares.com"_s);
        QCOMPARE(url.path(), u"/kemaris/ssd.php"_s);
        // A # typed into a box must not start a fragment.
        QVERIFY(!url.hasFragment());
        const QUrlQuery query(url);
        QStringList keys;
        for (const auto &item : query.queryItems())
            keys << item.first;
        // Exactly these seven keys in this order, each once.
        QCOMPARE(keys, (QStringList{u"page"_s, u"taf1"_s, u"taf2"_s, u"taf3"_s, u"taf4"_s, u"taf5"_s, u"taf6"_s}));
        const auto value = [&query](const char *key) {
            // Fully decoded values are compared with the raw trimmed texts, so any encoding the
            // builder uses must round-trip exactly.
            return query.queryItemValue(QString::fromLatin1(key), QUrl::FullyDecoded);
        };
        QCOMPARE(value("page"), u"orvex-refer-a-friend"_s);
        QCOMPARE(value("taf1"), TrimSpaces(form.name));
        QCOMPARE(value("taf2"), TrimSpaces(form.email));
        QCOMPARE(value("taf3"), TrimSpaces(form.message));
        QCOMPARE(value("taf4"), TrimSpaces(form.friendName));
        QCOMPARE(value("taf5"), TrimSpaces(form.friendEmail));
        QCOMPARE(value("taf6"), ProductFolder);
        // The browser is handed the address as it was built.
        QCOMPARE(url.toString(QUrl::FullyEncoded), strTellAFriendURL);
    }

    void requestAddressExact()
    {
        ExitScreen &screen = exitScreen();
        fill(screen, {u" Ann Lee"_s, u"ann@example.com"_s, u"Hi & bye\r\n"_s, u"Bob"_s, u"bob@example.org "_s});
        auto *cmdSubmit = Child<QPushButton>(&screen, "cmdSubmit");
        QTest::mouseClick(cmdSubmit, Qt::LeftButton);
        // Trimming keeps the line break, which becomes %0D%0A. Spaces become %20, not +, and @
        // becomes %40. taf6 keeps its colon and slashes unencoded.
        const QString expected = u"https://www.lorvanesoftwares.com/kemaris/ssd.php?page=orvex-refer-a-friend"
                                 u"&taf1=Ann%20Lee&taf2=ann%40example.com&taf3=Hi%20%26%20bye%0D%0A&taf4=Bob"
                                 u"&taf5=bob%40example.org&taf6=https://www.lorvanesoftwares.com/kemaris/"_s;
        QCOMPARE(strTellAFriendURL, expected);
        QCOMPARE(desktop.openedAddresses(), QStringList{expected});
        // Unchanged boxes, pressed again (with Enter on the focused button):
        // the same address, opened again; the screen keeps its texts.
        cmdSubmit->setFocus();
        // Enter on the focused button submits the same way a click does.
        QTest::keyClick(cmdSubmit, Qt::Key_Return);
        QCOMPARE(desktop.openedAddresses(), QStringList({expected, expected}));
        // The boxes keep their untrimmed text: only the kept values and the request are trimmed.
        QCOMPARE(Child<QLineEdit>(&screen, "txtName")->text(), u" Ann Lee"_s);
    }

    // A referral that cannot reach the browser is told, and the form keeps
    // everything typed, to try again.
    void referralNotSent_data()
    {
        QTest::addColumn<bool>("browserStarts");
        QTest::addColumn<QString>("message"); // the box's text
        QTest::addColumn<QString>("told");
        // Each euro sign is 3 bytes in UTF-8 and 9 characters percent-encoded. So 14500 of them
        // give 130500 characters, about 131 KB.
        const QString euros(14500, QChar(0x20AC));
        QTest::newRow("no browser") << false << u"Hello"_s << ReferAFriendMessage::NoBrowser();
        // 131 KB once encoded: over what a browser and a web server take.
        QTest::newRow("a very long message") << true << euros << ReferAFriendMessage::TooLong();
        QTest::newRow("just over the limit")
            << true << QString(MaxReferralLength, u'x') << ReferAFriendMessage::TooLong();
    }
    void referralNotSent()
    {
        QFETCH(bool, browserStarts);
        QFETCH(QString, message);
        QFETCH(QString, told);
        ExitScreen &screen = exitScreen();
        const Form form{u"Ann Lee"_s, u"ann@example.com"_s, message, u"Bob"_s, u"bob@example.org"_s};
        fill(screen, form);
        // False makes the fake desktop refuse to open the address, giving the no-browser case.
        desktop.browserStarts = browserStarts;
        QTest::mouseClick(Child<QPushButton>(&screen, "cmdSubmit"), Qt::LeftButton);

        QCOMPARE(desktop.messages.size(), 1);
        QCOMPARE(desktop.messages[0].text, told);
        QCOMPARE(desktop.messages[0].icon, Desktop::Icon::Critical);
        // Nothing is recorded as opened, whether the browser failed or the length check refused
        // the address.
        QVERIFY(desktop.opened.isEmpty());
        QVERIFY(screen.isVisible());
        QCOMPARE(Child<QLineEdit>(&screen, "txtName")->text(), form.name);
        QCOMPARE(Child<QLineEdit>(&screen, "txtEmail")->text(), form.email);
        // Read through screen.text() so the message compares in the same form fill() wrote it.
        QCOMPARE(screen.text(Child<QPlainTextEdit>(&screen, "txtMessage")), form.message);
        QCOMPARE(Child<QLineEdit>(&screen, "txtFriendName")->text(), form.friendName);
        QCOMPARE(Child<QLineEdit>(&screen, "txtFriendEmail")->text(), form.friendEmail);
    }

    // A message that still fits is sent whole.
    void longestReferralSent()
    {
        ExitScreen &screen = exitScreen();
        fill(screen, {u"Ann"_s, u"a@b.c"_s, u"x"_s, u"Bob"_s, u"b@c.d"_s});
        // A first submit with a one-letter message measures the address length L. Each added x
        // adds exactly one character, since x needs no encoding.
        QTest::mouseClick(Child<QPushButton>(&screen, "cmdSubmit"), Qt::LeftButton);
        // A message of room letters makes the address L - 1 + room = MaxReferralLength characters
        // long. For instance, with L = 200 and a limit of 2000, room is 1801 and the address is
        // 199 + 1801 = 2000.
        const qsizetype room = MaxReferralLength - strTellAFriendURL.size() + 1;
        // Drops the measuring submit's record so the checks below see only the second one.
        desktop.clear();
        fill(screen, {u"Ann"_s, u"a@b.c"_s, QString(room, u'x'), u"Bob"_s, u"b@c.d"_s});
        QTest::mouseClick(Child<QPushButton>(&screen, "cmdSubmit"), Qt::LeftButton);
        QCOMPARE(desktop.messageTexts(), QStringList());
        QCOMPARE(desktop.opened.size(), 1);
        // An address exactly at MaxReferralLength is still sent, so the limit is inclusive.
        QCOMPARE(desktop.openedAddresses().constFirst().size(), MaxReferralLength);
    }

    void tabOrder()
    {
        ExitScreen &screen = exitScreen();
        QCOMPARE(QApplication::focusWidget(), Child<QWidget>(&screen, "cmdClose"));
        // The Tab order is not the visual order. It runs through the icon and puts Submit between
        // the two address boxes, and after nine presses the focus is back on Exit.
        const char *const order[] = {"Check1",         "picNagscreen2Icon", "txtName",    "cmdSubmit", "txtEmail",
                                     "txtFriendEmail", "txtFriendName",     "txtMessage", "cmdClose"};
        for (const char *name : order) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget()->objectName(), QString::fromLatin1(name));
        }
    }

    // The check box opens the board's home page on every click and never
    // stays ticked; the link opens the makers' programs page. The screen stays.
    void links()
    {
        ExitScreen &screen = exitScreen();
        auto *check = Child<QCheckBox>(&screen, "Check1");
        // Eight pixels in from the left at mid-height, so the click lands on the box's indicator.
        const QPoint onIndicator(8, check->height() / 2);
        for (int click = 1; click <= 3; ++click) {
            QTest::mouseClick(check, Qt::LeftButton, {}, onIndicator);
            QVERIFY(!check->isChecked());
            // Each click opens Home once more, so after click n the list holds n copies.
            QCOMPARE(desktop.openedAddresses(), QStringList(click, Home));
        }
        check->setFocus(Qt::TabFocusReason);
        // Space on the focused box behaves like a click: a fourth Home, still unticked.
        QTest::keyClick(check, Qt::Key_Space);
        QVERIFY(!check->isChecked());
        QCOMPARE(desktop.openedAddresses(), QStringList(4, Home));

        // Clears the check box records so the link's openings are counted from zero.
        desktop.clear();
        auto *link = Child<QLabel>(&screen, "lblGoToHome");
        QTest::mouseClick(link, Qt::LeftButton);
        QCOMPARE(desktop.openedAddresses(), QStringList{Softwares});
        // A double-click opens the page once.
        DoubleClick(link);
        // The double-click adds exactly one more opening.
        QCOMPARE(desktop.openedAddresses(), QStringList({Softwares, Softwares}));
        QCOMPARE(link->cursor().shape(), Qt::PointingHandCursor);
        QVERIFY(screen.isVisible());
        QCOMPARE(desktop.ends, 0);
        QCOMPARE(desktop.messages.size(), 0);
    }

    void textsFit_data()
    {
        QTest::addColumn<QString>("widget");
        QTest::addColumn<float>("r");
        // The names come from a loaded screen so that each text widget gets its own row.
        const QStringList names = TextWidgetNames(&exitScreen());
        for (const QString &name : names) {
            if (name != u"Label2"_s)
                QTest::newRow(qPrintable(name)) << name << 0.0f;
        }
        // Label2 gets one row per appeal text, with r at the start of each quarter. Rows are named
        // 0 to 3 from int(r * 4).
        for (const float r : {0.0f, 0.25f, 0.5f, 0.75f})
            QTest::addRow("Label2, appeal %d", int(r * 4)) << u"Label2"_s << r;
        // If the names could not be found, the list would be empty and textsFit would run no rows,
        // passing silently. Check1 is a known text widget, so its absence stops the run.
        if (!names.contains(u"Check1"_s))
            qFatal("the exit screen's texts were not found: %s", qPrintable(names.join(u' ')));
    }
    // Every text shows whole in its box, with the fonts this machine has.
    void textsFit()
    {
        QFETCH(QString, widget);
        QFETCH(float, r);
        ExitScreen &screen = exitScreen(r);
        QWidget *w = Child<QWidget>(&screen, widget);
        // A hidden widget could pass a measurement without being seen, so it must be visible
        // within the screen first.
        QVERIFY(w->isVisibleTo(&screen));
        const TextFit fit = MeasureText(w);
        // On failure, the widget's own description of what does not fit is printed.
        QVERIFY2(fit.fits(), fit.describe(w).constData());
    }
};

// QTEST_MAIN supplies main() and the QApplication the widgets need. The moc include below is
// required because this Q_OBJECT class is defined in the .cpp.
QTEST_MAIN(TestExitScreen)
#include "tst_exitscreen.moc"
