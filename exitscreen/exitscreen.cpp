#include "exitscreen/exitscreen.h"

#include "content/brand.h"
#include "content/content.h"
#include "desktop/desktop.h"
#include "desktop/webpages.h"
#include "engine/random.h"
#include "exitscreen/referafriend.h"
#include "forms/formkit.h"
#include "forms/linklabel.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QCheckBox>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QGroupBox>
#include <QIcon>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>

#include <utility>

using namespace Qt::Literals::StringLiterals;

QString AppealText(float r)
{
    return Content::AppealText(static_cast<int>(r * 4));
}

namespace {

// The exit screen, a plain widget, is a window to assistive tools (as the
// main windows and dialogs are), named by its caption.
QAccessibleInterface *asWindow(const QString &className, QObject *object)
{
    if (className != QLatin1StringView(ExitScreen::staticMetaObject.className()) || !object || !object->isWidgetType())
        return nullptr;
    return new QAccessibleWidget(static_cast<QWidget *>(object), QAccessible::Window);
}

bool keptOffScreen = false;
bool shownOffScreen = false; // shown while kept off the screen, and not hidden since

QGroupBox *navyFrame(QWidget *parent, const QString &caption)
{
    auto *frame = CaptionedFrame(parent, caption);
    frame->setFont(Verdana(9.75, true));
    frame->setStyleSheet(u"QGroupBox { background: %1; border: 1px solid %1; margin-top: 0px; padding-top: 0px; }"
                         u"QGroupBox::title { subcontrol-origin: padding; left: 6px; top: 2px; color: %2; }"_s.arg(
                             Colors::Navy.name(), Colors::White.name()));
    return frame;
}

QLineEdit *formBox(QWidget *parent, const QString &text)
{
    auto *box = new QLineEdit(text, parent);
    box->setFont(Verdana(8.25));
    return box;
}

} // namespace

ExitScreen::ExitScreen()
{
    static const bool accessibleAsWindow = [] {
        QAccessible::installFactory(asWindow);
        return true;
    }();
    Q_UNUSED(accessibleAsWindow);
    Named(this, "frmNagScreen2");
    setFont(Verdana(8.25));
    SetBackground(this, Colors::White, Colors::Black);

    picNagscreen2Icon = Place(new QLabel(this), "picNagscreen2Icon", 360, 120, 540, 540);
    picNagscreen2Icon->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    picNagscreen2Icon->setAccessibleName(Brand::ApplicationTitle);

    lblNagScreen2Caption = Place(new QLabel(this), "lblNagScreen2Caption", 1080, 240, 720, 435);
    lblNagScreen2Caption->setFont(FormFont(u"MS Sans Serif"_s, 18));

    Label2 = Place(new QLabel(this), "Label2", 120, 840, 6975, 1095);
    Label2->setFont(Verdana(9.75, true));
    Label2->setWordWrap(true);
    Label2->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    auto *Check1 = Place(new QCheckBox(tr("Click Here To Visit %1 Now").arg(Brand::BoardDomain), this), "Check1", 30,
                         2040, 7185, 555);
    Check1->setFont(Verdana(14.25));
    SetTextColor(Check1, Colors::CheckBlue);
    Check1->setCursor(Qt::PointingHandCursor);

    cmdClose = Place(PlainButton(tr("E&xit"), this), "cmdClose", 6000, 2760, 1245, 375);
    ClickAtOnceOnAccessKey(cmdClose);
    cmdClose->setAutoDefault(true); // Enter presses the focused button, as Space does

    auto *Frame2 = Place(navyFrame(this, tr("Refer A Friend")), "Frame2", 120, 3240, 7065, 1455);
    txtName = Place(formBox(Frame2, ReferAFriendPlaceholder::YourName()), "txtName", 85, 360, 3375, 285);
    txtEmail = Place(formBox(Frame2, ReferAFriendPlaceholder::YourEmail()), "txtEmail", 3600, 360, 3375, 285);
    txtFriendName = Place(formBox(Frame2, ReferAFriendPlaceholder::FriendName()), "txtFriendName", 85, 720, 3375, 285);
    txtFriendEmail =
        Place(formBox(Frame2, ReferAFriendPlaceholder::FriendEmail()), "txtFriendEmail", 3600, 720, 3375, 285);
    auto *cmdSubmit = Place(PlainButton(tr("Refer A Friend &Now"), Frame2), "cmdSubmit", 1920, 1080, 3375, 285);
    cmdSubmit->setFont(Verdana(8.25, true));
    ClickAtOnceOnAccessKey(cmdSubmit);
    cmdSubmit->setAutoDefault(true);
    // Lies below the frame's lower edge: never seen, but reached with Tab and sent.
    txtMessage = Place(new QPlainTextEdit(Frame2), "txtMessage", 4800, 3600, 1815, 495);
    txtMessage->setFont(Verdana(8.25));
    txtMessage->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    txtMessage->setTabChangesFocus(true);
    txtMessage->setAccessibleName(ReferAFriendPlaceholder::YourMessage());
    txtName->setAccessibleName(ReferAFriendPlaceholder::YourName());
    txtEmail->setAccessibleName(ReferAFriendPlaceholder::YourEmail());
    txtFriendName->setAccessibleName(ReferAFriendPlaceholder::FriendName());
    txtFriendEmail->setAccessibleName(ReferAFriendPlaceholder::FriendEmail());

    auto *Frame6 = Place(navyFrame(this, tr("Download %1").arg(Brand::MakerName)), "Frame6", 7320, 120, 3735, 4575);
    auto *Label3 = Place(new QLabel(Content::ExitPromoText(), Frame6), "Label3", 120, 360, 3495, 3855);
    Label3->setFont(Verdana(9));
    Label3->setWordWrap(true);
    Label3->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    SetTextColor(Label3, Colors::White);
    auto *lblGoToHome = Place(new LinkLabel(tr("Click Here To Visit %1").arg(Brand::MakerName), Frame6), "lblGoToHome",
                              75, 4250, 3585, 210);
    lblGoToHome->setFont(Verdana(9, true, true));
    SetTextColor(lblGoToHome, Colors::Yellow);
    lblGoToHome->adjustSize(); // sizes itself to its text
    // Where the stand-in for Verdana runs wider, the font shrinks until the
    // text fits inside the frame, with the same margin on the right as on the left.
    for (QFont font = lblGoToHome->font();
         lblGoToHome->width() > Frame6->width() - 2 * lblGoToHome->x() && font.pointSizeF() > 6;) {
        font.setPointSizeF(font.pointSizeF() - 0.25);
        lblGoToHome->setFont(font);
        lblGoToHome->adjustSize();
    }

    connect(cmdClose, &QPushButton::clicked, this, &ExitScreen::exitRequested);
    connect(Check1, &QCheckBox::clicked, this, [Check1](bool ticked) {
        if (!ticked)
            return;
        Check1->setChecked(false); // the box never stays ticked
        OpenWebPage(WebPage::HomePage);
    });
    connect(lblGoToHome, &LinkLabel::clicked, this, [] { OpenWebPage(WebPage::SoftwaresPage); });
    connect(cmdSubmit, &QPushButton::clicked, this, &ExitScreen::cmdSubmit_Click);

    for (QWidget *box : formBoxes())
        box->installEventFilter(this);

    SetFocusOrder(this, {cmdClose, Check1, picNagscreen2Icon, txtName, cmdSubmit, txtEmail, txtFriendEmail,
                         txtFriendName, txtMessage});

    setWindowFlags(FixedWindowFlags);
    setFixedSize(TwipsRect(0, 0, 11115, 4725).size());
    LayOut(this);
}

ExitScreenKeptOffScreen::ExitScreenKeptOffScreen()
{
    keptOffScreen = true;
    shownOffScreen = false;
}

ExitScreenKeptOffScreen::~ExitScreenKeptOffScreen()
{
    keptOffScreen = false;
    if (std::exchange(shownOffScreen, false)) {
        if (QWidget *exitScreen = Forms::Loaded<ExitScreen>())
            exitScreen->show();
    }
}

void ExitScreen::setVisible(bool visible)
{
    if (keptOffScreen) {
        shownOffScreen = visible;
        if (!visible && isVisible())
            QWidget::setVisible(false);
        return;
    }
    QWidget::setVisible(visible);
}

void ExitScreen::formLoad()
{
    const QString caption = Brand::WindowCaption;
    setWindowTitle(caption);
    lblNagScreen2Caption->setText(caption);
    SizeToText(lblNagScreen2Caption);
    const QIcon &icon = ProgramIcon();
    setWindowIcon(icon);
    picNagscreen2Icon->setPixmap(icon.pixmap(32, 32));
    // txtMessage's text at load ends with a line break, unlike its placeholder.
    setText(txtMessage, ReferAFriendPlaceholder::YourMessage() + u"\r\n"_s);

    Random::SeedFromClock();
    Label2->setText(AppealText(Random::Next()));
    FitText(Label2);

    setWindowFlag(Qt::WindowStaysOnTopHint, true);
    setAttribute(Qt::WA_ShowWithoutActivating, true);
    CentreOnScreen(this);
    cmdClose->setFocus();
    show();
}

void ExitScreen::formUnload()
{
    // However it goes (the close box, or unloaded along with the rest), the
    // program ends.
    emit exitRequested();
}

void ExitScreen::closeEvent(QCloseEvent *event)
{
    event->accept();
    Forms::ClosedByUser(this);
}

QList<QWidget *> ExitScreen::formBoxes() const
{
    return {txtName, txtEmail, txtMessage, txtFriendName, txtFriendEmail};
}

// The message box holds several lines; its text, like the program's other
// texts, ends each line with CR LF.
QString ExitScreen::text(QWidget *box) const
{
    if (box == txtMessage)
        return txtMessage->toPlainText().replace(u'\n', u"\r\n"_s);
    return static_cast<QLineEdit *>(box)->text();
}

void ExitScreen::setText(QWidget *box, const QString &text)
{
    if (box == txtMessage)
        txtMessage->setPlainText(QString(text).replace(u"\r\n"_s, u"\n"_s));
    else
        static_cast<QLineEdit *>(box)->setText(text);
}

QString ExitScreen::placeholderOf(QWidget *box) const
{
    using namespace ReferAFriendPlaceholder;
    if (box == txtName)
        return YourName();
    if (box == txtEmail)
        return YourEmail();
    if (box == txtMessage)
        return YourMessage();
    if (box == txtFriendName)
        return FriendName();
    return FriendEmail();
}

void ExitScreen::refuseSpace(QWidget *box)
{
    Desktop::current().message(this, tr("Email Address Cannot Contain Space"), Desktop::Icon::Critical);
    box->setFocus();
}

bool ExitScreen::eventFilter(QObject *watched, QEvent *event)
{
    QWidget *box = qobject_cast<QWidget *>(watched);
    if (!formBoxes().contains(box))
        return QWidget::eventFilter(watched, event);

    switch (event->type()) {
    case QEvent::FocusIn:
        // Entering a box that still shows its placeholder empties it.
        if (TrimSpaces(text(box)) == placeholderOf(box))
            setText(box, QString());
        break;
    case QEvent::FocusOut:
        if (TrimSpaces(text(box)).isEmpty())
            setText(box, placeholderOf(box));
        break;
    case QEvent::KeyPress:
        if ((box == txtEmail || box == txtFriendEmail) && static_cast<QKeyEvent *>(event)->text() == u" "_s) {
            refuseSpace(box);
            return true;
        }
        break;
    case QEvent::InputMethod: {
        // Text finished in an input method (compose keys, an on-screen
        // keyboard) is refused its spaces as typed text is, one message for
        // each; the rest of it goes in. The messages come once the input
        // method has handed over its text: a message box opened meanwhile
        // would take the focus while the input method is still committing,
        // and some then commit it again.
        auto *composed = static_cast<QInputMethodEvent *>(event);
        const QString commit = composed->commitString();
        if ((box != txtEmail && box != txtFriendEmail) || !commit.contains(u' '))
            break;
        // A selection set with the text counts the spaces in its positions;
        // without it the cursor stays where the text ends.
        QList<QInputMethodEvent::Attribute> attributes = composed->attributes();
        attributes.removeIf([](const QInputMethodEvent::Attribute &attribute) {
            return attribute.type == QInputMethodEvent::Selection;
        });
        QInputMethodEvent rest(composed->preeditString(), attributes);
        rest.setCommitString(QString(commit).remove(u' '), composed->replacementStart(), composed->replacementLength());
        QCoreApplication::sendEvent(box, &rest);
        QMetaObject::invokeMethod(
            this,
            [this, box = QPointer<QWidget>(box), spaces = commit.count(u' ')] {
                for (qsizetype refused = 0; refused < spaces && box; ++refused)
                    refuseSpace(box);
            },
            Qt::QueuedConnection);
        return true;
    }
    default:
        break;
    }
    return QWidget::eventFilter(watched, event);
}

void ExitScreen::cmdSubmit_Click()
{
    // Stored before any check, so they change even when a check fails.
    strYourName = TrimSpaces(txtName->text());
    strYourEmail = TrimSpaces(txtEmail->text());
    strYourMessage = TrimSpaces(text(txtMessage));
    strFriendName = TrimSpaces(txtFriendName->text());
    strFriendEmail = TrimSpaces(txtFriendEmail->text());

    const QString email = strYourEmail, friendEmail = strFriendEmail;
    QString fault;
    if (friendEmail == email)
        fault = tr("Please Enter Distinct Email Addresses");
    else if (!email.contains(u'@') || !friendEmail.contains(u'@') || !email.contains(u'.') ||
             !friendEmail.contains(u'.'))
        fault = tr("Please Enter Proper Email Address");
    if (!fault.isEmpty()) {
        Desktop::current().message(this, fault, Desktop::Icon::Critical);
        return;
    }
    SubmitTellAFriend();
}
