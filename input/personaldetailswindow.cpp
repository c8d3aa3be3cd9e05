#include "input/personaldetailswindow.h"

#include "content/language.h"
#include "desktop/desktop.h"
#include "engine/validation.h"
#include "forms/formkit.h"
#include "forms/sitemenus.h"
#include "input/updatereminder.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>

using namespace Qt::Literals::StringLiterals;

namespace {

// The style sheets below are written with these names for the program's colours.
QString withColors(QString styleSheet)
{
    return styleSheet.replace(u"$ground"_s, Colors::Charcoal.name())
        .replace(u"$text"_s, Colors::PaleYellow.name())
        .replace(u"$edge"_s, Colors::FrameEdge.name());
}

QGroupBox *captionedFrame(QWidget *parent, const QString &caption, const QColor &captionColor, bool bold)
{
    auto *frame = CaptionedFrame(parent, caption);
    frame->setFlat(false);
    frame->setFont(Verdana(8.25, bold));
    // The caption sits on the frame's top edge; children are placed in
    // twips from the frame's corner, as the layout gives them.
    frame->setStyleSheet(withColors(u"QGroupBox { background: $ground; border: 1px solid $edge; border-radius: 2px; "
                                    u"margin-top: 7px; }"
                                    u"QGroupBox::title { subcontrol-origin: margin; left: 6px; padding: 0 2px; "
                                    u"color: %1; }"_s)
                             .arg(captionColor.name()));
    return frame;
}

QLabel *fieldLabel(QWidget *parent, const QString &text)
{
    auto *label = new QLabel(text, parent);
    label->setFont(Verdana(8.25));
    SetTextColor(label, Colors::PaleYellow);
    return label;
}

QLineEdit *nameBox(QWidget *parent)
{
    auto *box = new QLineEdit(parent);
    box->setFont(Verdana(8.25));
    box->setStyleSheet(withColors(u"QLineEdit { background: $ground; color: $text; border: 1px solid $edge; "
                                  u"padding: 0 1px; selection-background-color: $text; selection-color: $ground; }"
                                  u"QLineEdit:focus { border: 1px solid $text; }"_s));
    return box;
}

// A drop-down list whose pop-up list is made when it is first opened, and
// shows its items in the list's own font. (QComboBox makes the pop-up at
// once when its font is set: three pop-ups made for every personal-details
// window, most never opened; and the style sheet gave its items the
// desktop's font instead of Verdana.)
class PickList : public QComboBox {
public:
    using QComboBox::QComboBox;

    void showPopup() override
    {
        m_popupMade = true;
        view()->window()->setFont(font());
        view()->setFont(font());
        QComboBox::showPopup();
    }

protected:
    void changeEvent(QEvent *event) override
    {
        if (event->type() == QEvent::FontChange && !m_popupMade) {
            // Past QComboBox's handling, which would make the pop-up now;
            // the pop-up takes the font when it opens.
            QWidget::changeEvent(event); // NOLINT(bugprone-parent-virtual-call)
            return;
        }
        QComboBox::changeEvent(event);
    }

private:
    bool m_popupMade = false;
};

QComboBox *pickList(QWidget *parent)
{
    auto *list = new PickList(parent);
    list->setEditable(false);
    list->setFont(Verdana(8.25));
    list->setMaxVisibleItems(12);
    list->setStyleSheet(withColors(u"QComboBox { background: $ground; color: $text; border: 1px solid $edge; "
                                   u"padding: 0 4px; }"
                                   u"QComboBox:focus { border: 1px solid $text; }"
                                   u"QComboBox QAbstractItemView { background: $ground; color: $text; "
                                   u"selection-background-color: $text; selection-color: $ground; }"_s));
    return list;
}

} // namespace

PersonalDetailsWindow::PersonalDetailsWindow() : MainForm("frmMain", Colors::Charcoal)
{
    QWidget *client = this->client();

    addSloganStrip(Colors::Cream, {0, 0, 6615, 615}, {120, 120, 6360, 585}, false);

    auto *details = Place(captionedFrame(client, tr("Please Fill in Your Personal Details"), Colors::PaleYellow, true),
                          "Frame1", 0, 600, 6615, 2535);
    auto *name = Place(captionedFrame(details, tr("Your Name"), Colors::White, false), "Frame4", 80, 240, 3135, 1695);
    auto *Label2 = Place(fieldLabel(name, tr("*First Name:-")), "Label2", 75, 240, 1170, 285);
    txtFName = Place(nameBox(name), "txtFName", 1320, 240, 1695, 285);
    auto *Label1 = Place(fieldLabel(name, tr("Middle Name:-")), "Label1", 75, 720, 1245, 285);
    txtMName = Place(nameBox(name), "txtMName", 1320, 720, 1695, 285);
    auto *Label3 = Place(fieldLabel(name, tr("*Last Name:-")), "Label3", 75, 1200, 1155, 285);
    txtlName = Place(nameBox(name), "txtlName", 1320, 1200, 1695, 285);

    auto *birth =
        Place(captionedFrame(details, tr("Date Of Birth"), Colors::White, false), "Frame3", 3405, 240, 3135, 1695);
    auto *Label4 = Place(fieldLabel(birth, tr("Date:-")), "Label4", 240, 255, 555, 195);
    cmbDate = Place(pickList(birth), "cmbDate", 1080, 240, 1335, 315);
    auto *Label5 = Place(fieldLabel(birth, tr("Month:-")), "Label5", 240, 765, 660, 195);
    cmbMonth = Place(pickList(birth), "cmbMonth", 1080, 720, 1335, 315);
    auto *Label6 = Place(fieldLabel(birth, tr("Year:-")), "Label6", 240, 1245, 540, 195);
    cmbYear = Place(pickList(birth), "cmbYear", 1080, 1200, 1335, 315);

    auto *Command1 = Place(PaintedButton(tr("Get my &Egyptian Astrology Sign"), details, Colors::Cream), "Command1", 80,
                           2040, 6465, 375);
    Command1->setFont(Verdana(8.25, true));
    connect(Command1, &QPushButton::clicked, this, &PersonalDetailsWindow::Command1_Click);

    addPromotionStrip(Colors::Cream, {0, 3120, 6615, 975}, {135, 240, 6345, 615});

    // Label and box are announced together by screen readers.
    const std::pair<QLabel *, QWidget *> buddies[] = {
        {Label2, txtFName}, {Label1, txtMName}, {Label3, txtlName},
        {Label4, cmbDate},  {Label5, cmbMonth}, {Label6, cmbYear},
    };
    for (const auto &[label, field] : buddies) {
        label->setBuddy(field);
        field->setAccessibleName(label->text());
    }
    for (QLineEdit *box : {txtFName, txtMName, txtlName})
        box->installEventFilter(this);

    // Only the boxes, the lists and the button take the focus, in this order.
    SetFocusOrder(client, {txtFName, txtMName, txtlName, cmbDate, cmbMonth, cmbYear, Command1});

    buildMenus();
    fixClientSize(6615, 4125);
    LayOut(this);
    txtFName->setFocus();
}

void PersonalDetailsWindow::buildMenus()
{
    QMenuBar *bar = menuBar();
    QMenu *mnuFile = Named(bar->addMenu(tr("&File")), "mnuFile");
    Named(mnuFile->addAction(tr("Get My &Egyptian Astrology Sign"), this, &PersonalDetailsWindow::Command1_Click),
          "mnuAstro");
    Named(mnuFile->addAction(tr("E&xit"), this, [] { Forms::Unload<PersonalDetailsWindow>(); }), "mnuExit");

    AddSiteMenus(bar, tr("Check for Software &Update"), "mnuHelp1", "mnuHelp2");
}

void PersonalDetailsWindow::formLoad()
{
    RemindAboutUpdate();
    // Each list is filled in one go: one insertion into its model, not one per item.
    QStringList days;
    for (int day = 1; day <= 31; ++day)
        days << QString::number(day);
    cmbDate->addItems(days);
    // The months in the window's language: January to December in English.
    QStringList months;
    const QLocale language = Language::Current();
    for (int month = 1; month <= 12; ++month)
        months << language.standaloneMonthName(month, QLocale::LongFormat);
    cmbMonth->addItems(months);
    QStringList years;
    for (int year = 1900; year <= 2099; ++year)
        years << QString::number(year);
    cmbYear->addItems(years);
    cmbMonth->setCurrentIndex(0);
    cmbDate->setCurrentIndex(0);
    cmbYear->setCurrentIndex(50);
}

bool PersonalDetailsWindow::ValidatePersonalDetails()
{
    const ValidationResult result = CheckPersonalDetails(txtFName->text(), txtlName->text(), cmbMonth->currentIndex(),
                                                         cmbDate->currentIndex(), cmbYear->currentText());
    if (result.accepted)
        return true;
    Desktop::current().message(this, result.message, Desktop::Icon::Information);
    if (result.focus == FocusTarget::FirstName)
        txtFName->setFocus();
    else if (result.focus == FocusTarget::LastName)
        txtlName->setFocus();
    return false;
}

void PersonalDetailsWindow::Command1_Click()
{
    emit signRequested();
}

qint16 PersonalDetailsWindow::monthIndex() const
{
    return static_cast<qint16>(cmbMonth->currentIndex());
}

qint16 PersonalDetailsWindow::dayIndex() const
{
    return static_cast<qint16>(cmbDate->currentIndex());
}

void PersonalDetailsWindow::resetPersonalDetails()
{
    cmbMonth->setCurrentIndex(0);
    cmbDate->setCurrentIndex(0);
    cmbYear->setCurrentIndex(50);
    txtFName->clear();
    txtMName->clear();
    txtlName->clear();
}

bool PersonalDetailsWindow::eventFilter(QObject *watched, QEvent *event)
{
    for (QLineEdit *box : {txtFName, txtMName, txtlName}) {
        if (watched != box)
            continue;
        if (event->type() == QEvent::KeyPress)
            return filterNameKey(box, static_cast<QKeyEvent *>(event));
        if (event->type() == QEvent::InputMethod)
            return filterComposedText(box, static_cast<QInputMethodEvent *>(event));
    }
    return QMainWindow::eventFilter(watched, event);
}

// The character a key press types, as a 16-bit code, the way a keyboard
// types characters with Ctrl held (Ctrl+V is 22, Ctrl+Backspace 127); 0
// for keys that type nothing (arrows, Delete, function keys...), which pass
// untouched.
static char16_t typedCode(const QKeyEvent *event)
{
    const bool control = event->modifiers().testFlag(Qt::ControlModifier);
    switch (event->key()) {
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Delete:
        return 0;
    case Qt::Key_Backspace:
        return control ? 127 : 8;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return 13;
    default:
        break;
    }
    if (control && event->key() >= Qt::Key_A && event->key() <= Qt::Key_Z)
        return static_cast<char16_t>(event->key() - Qt::Key_A + 1);
    const QString text = event->text();
    return text.isEmpty() ? 0 : text.at(0).unicode();
}

bool PersonalDetailsWindow::filterNameKey(QLineEdit *box, QKeyEvent *event)
{
    // Ctrl with a digit types no character at all: nothing happens.
    if (event->modifiers().testFlag(Qt::ControlModifier) && event->key() >= Qt::Key_0 && event->key() <= Qt::Key_9)
        return true;
    const char16_t code = typedCode(event);
    if (code == 0)
        return false;
    // Alt with a key is an access key; one that no control claimed types nothing.
    if (event->modifiers().testFlag(Qt::AltModifier))
        return true;
    if (typeInto(box, code))
        return true;
    // Ctrl+H types a Backspace as the Backspace key does, which the box
    // itself knows only as that key.
    constexpr char16_t backspace = 8;
    if (code == backspace && event->key() != Qt::Key_Backspace) {
        box->backspace();
        return true;
    }
    return false;
}

// Text finished in an input method (compose keys, an on-screen keyboard)
// goes through the same filter, one character at a time. A control
// character that the filter lets through is acted on as its key, never
// put in the box: Backspace deletes, Enter does nothing more in a name box.
// The messages for refused characters come once the input method has handed
// over its text: a message box opened meanwhile would take the focus while
// the input method is still committing, and some then commit it again.
bool PersonalDetailsWindow::filterComposedText(QLineEdit *box, QInputMethodEvent *event)
{
    constexpr char16_t backspace = 8;
    QStringList refusals;
    for (const QChar ch : event->commitString()) {
        if (typeInto(box, ch.unicode(), &refusals))
            continue; // refused, or typed as its capital
        if (ch.unicode() == backspace)
            box->backspace();
        else if (!ch.isNonCharacter() && ch.category() != QChar::Other_Control)
            box->insert(QString(ch));
    }
    if (!refusals.isEmpty()) {
        QMetaObject::invokeMethod(
            this,
            [this, refusals] {
                for (const QString &refusal : refusals)
                    Desktop::current().message(this, refusal, Desktop::Icon::Information);
            },
            Qt::QueuedConnection);
    }
    return true;
}

// Applies the name-box filter to one typed character; true when the filter
// dealt with it (refused it, or inserted its capital), false when the
// character goes in as typed. A refusal is told at once, or added to
// refusals when given, to be told later.
bool PersonalDetailsWindow::typeInto(QLineEdit *box, char16_t code, QStringList *refusals)
{
    const KeyFilterResult result = FilterNameKey(code, Language::Code());
    if (!result.accepted) {
        if (refusals)
            refusals->append(result.message);
        else
            Desktop::current().message(this, result.message, Desktop::Icon::Information);
        return true; // the key is discarded
    }
    if (result.code != code) { // a small letter, typed as its capital
        box->insert(QString(QChar(result.code)));
        return true;
    }
    return false;
}
