/*
 * Shared helpers for the windows: twips conversion, fonts with a sans-serif fallback, palette
 * colouring with a contrast check, the program icon, window setup and centring, focus order,
 * accessible roles, push buttons and the promotion label. Most act only on the widget they are
 * given; a few keep program-wide state made on first use, the icon, the button style and the
 * accessibility factory. InstallAccessibleRoles affects only accessible interfaces Qt makes after
 * it has run.
 */
#include "forms/formkit.h"

#include "content/content.h"
#include "forms/linklabel.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QGroupBox>
#include <QGuiApplication>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QPointer>
#include <QProxyStyle>
#include <QPushButton>
#include <QScreen>
#include <QShortcutEvent>
#include <QStyleOption>

#include <algorithm>
#include <cmath>

using namespace Qt::Literals::StringLiterals;

QRect TwipsRect(int left, int top, int width, int height)
{
    // The right and bottom edges are the neighbour's first pixel minus one: left 0, width 6030
    // gives right 401, and a neighbour at 6030 starts at 402, so no gap or overlap comes from
    // rounding.
    return QRect(QPoint(Twips(left), Twips(top)), QPoint(Twips(left + width) - 1, Twips(top + height) - 1));
}

QFont FormFont(const QString &family, qreal points, bool bold, bool underline)
{
    QFont font;
    // Where the system lacks the family, DejaVu Sans stands in: fontconfig's
    // choice on Linux, which the windows are laid out and tested with, and a
    // font Wine finds among the system's fonts. Left to itself, Qt on Windows
    // takes whatever family it has first for a missing one (under Wine a
    // serif one, taller than the room the windows give its text).
    font.setFamilies({family, u"DejaVu Sans"_s});
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(points);
    font.setBold(bold);
    font.setUnderline(underline);
    return font;
}

QFont Verdana(qreal points, bool bold, bool underline)
{
    return FormFont(u"Verdana"_s, points, bold, underline);
}

void SetBackground(QWidget *widget, const QColor &color)
{
    QPalette pal = widget->palette();
    pal.setColor(QPalette::Window, color);
    pal.setColor(QPalette::Button, color);
    widget->setPalette(pal);
    // Without auto-fill a child widget leaves the Window colour unpainted and shows its parent's
    // ground.
    widget->setAutoFillBackground(true);
}

void SetBackground(QWidget *widget, const QColor &color, const QColor &text)
{
    SetBackground(widget, color);
    // Read again after the first form, so the background roles it set are kept.
    QPalette pal = widget->palette();
    pal.setColor(QPalette::WindowText, text);
    pal.setColor(QPalette::ButtonText, text);
    widget->setPalette(pal);
}

void SetTextColor(QWidget *widget, const QColor &color)
{
    QPalette pal = widget->palette();
    pal.setColor(QPalette::WindowText, color);
    pal.setColor(QPalette::Text, color);
    pal.setColor(QPalette::ButtonText, color);
    widget->setPalette(pal);
}

namespace {

double relativeLuminance(const QColor &color)
{
    const auto linear = [](float channel) {
        // sRGB linearisation: channels up to 0.04045 scale straight, larger ones follow the power
        // curve; 1.0 stays 1 and 0 stays 0.
        return channel <= 0.04045f ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
    };
    const QColor rgb = color.toRgb();
    return 0.2126 * linear(rgb.redF()) + 0.7152 * linear(rgb.greenF()) + 0.0722 * linear(rgb.blueF());
}

} // namespace

double ContrastRatio(const QColor &a, const QColor &b)
{
    const double la = relativeLuminance(a), lb = relativeLuminance(b);
    // White on black gives (1 + 0.05) / (0 + 0.05) = 21; two equal colours give 1.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor ReadableOn(const QColor &text, const QColor &ground)
{
    // WCAG 2's AA level for normal text.
    constexpr double readable = 4.5;
    if (ContrastRatio(text, ground) >= readable)
        return text;
    // Whichever of white and black contrasts more with the ground gives the direction.
    const QColor towards =
        ContrastRatio(Colors::White, ground) >= ContrastRatio(Colors::Black, ground) ? Colors::White : Colors::Black;
    const QColor from = text.toRgb();
    constexpr int steps = 255;
    // Step k moves k/255 of the way, truncated; the first step that reads is returned, so the move
    // is the smallest that works. Blue (0,0,255) towards white at step 128 is (128,128,255). If no
    // step up to 254 reads, the end colour itself is returned.
    for (int step = 1; step < steps; ++step) {
        const auto mix = [step](int a, int b) { return a + (b - a) * step / steps; };
        const QColor mixed(mix(from.red(), towards.red()), mix(from.green(), towards.green()),
                           mix(from.blue(), towards.blue()));
        if (ContrastRatio(mixed, ground) >= readable)
            return mixed;
    }
    return towards;
}

const QIcon &ProgramIcon()
{
    // Made from pixels drawn at build time: nothing is decoded or drawn
    // when the first window shows. Kept for the life of the process, past
    // the application object.
    static const QIcon *icon = [] {
        auto *made = new QIcon;
        for (const Content::IconPixels &picture : Content::ProgramIconPixels()) {
            // The image wraps the pixel array without copying it.
            const QImage image(reinterpret_cast<const uchar *>(picture.argb), picture.size, picture.size,
                               QImage::Format_ARGB32_Premultiplied);
            made->addPixmap(QPixmap::fromImage(image));
        }
        return made;
    }();
    return *icon;
}

void SetUpFixedWindow(QWidget *window, const QSize &size, const QString &caption)
{
    window->setWindowTitle(caption);
    window->setWindowIcon(ProgramIcon());
    window->setWindowFlags(FixedWindowFlags);
    window->setFixedSize(size);
}

void CentreOnScreen(QWidget *window)
{
    // A window not yet on a screen falls back to the primary one; with no screen at all it is left
    // where it is.
    const QScreen *screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect available = screen->availableGeometry();
    QRect frame = window->frameGeometry();
    frame.moveCenter(available.center());
    // A window larger than the available area would centre above or left of it; its top left is
    // pulled back to the area's corner, e.g. a 1200-pixel-high window on a 1000-pixel area starts
    // at the area's top.
    frame.moveLeft(qMax(frame.left(), available.left()));
    frame.moveTop(qMax(frame.top(), available.top()));
    window->move(frame.topLeft());
}

void SetFocusOrder(QWidget *root, const QList<QWidget *> &order)
{
    // In two passes: a part of a control (a text box's viewport) passes its
    // focus policy on to the control.
    for (QWidget *widget : root->findChildren<QWidget *>())
        widget->setFocusPolicy(Qt::NoFocus);
    for (QWidget *widget : order)
        widget->setFocusPolicy(Qt::StrongFocus);
    // Each control is chained to the one after it; a list of one sets no order.
    for (qsizetype i = 1; i < order.size(); ++i)
        QWidget::setTabOrder(order[i - 1], order[i]);
}

QGroupBox *CaptionedFrame(QWidget *parent, const QString &caption)
{
    auto *frame = new QGroupBox(caption, parent);
    frame->setAccessibleName(caption);
    return frame;
}

namespace {

class AccessibleLinkLabel : public QAccessibleWidget {
public:
    explicit AccessibleLinkLabel(QWidget *widget) : QAccessibleWidget(widget, QAccessible::Link) {}

    QString text(QAccessible::Text t) const override
    {
        // Screen readers read the link's visible text as its name.
        if (t == QAccessible::Name)
            return static_cast<QLabel *>(widget())->text();
        return QAccessibleWidget::text(t);
    }
    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString &action) override
    {
        // The press action emits the same clicked signal a mouse click does.
        if (action == pressAction())
            emit static_cast<LinkLabel *>(widget())->clicked();
    }
};

QAccessibleInterface *accessibleRoles(const QString &className, QObject *object)
{
    // Returning null leaves every other object to Qt's own factories.
    if (!object || !object->isWidgetType())
        return nullptr;
    if (className == "LinkLabel"_L1)
        return new AccessibleLinkLabel(static_cast<QWidget *>(object));
    // A picture box is a picture to assistive tools, named by what it shows.
    if (className == "PictureBox"_L1)
        return new QAccessibleWidget(static_cast<QWidget *>(object), QAccessible::Graphic);
    return nullptr;
}

} // namespace

void InstallAccessibleRoles()
{
    // The static is initialised once, so repeated calls never install the factory twice.
    static const bool installed = [] {
        QAccessible::installFactory(accessibleRoles);
        return true;
    }();
    Q_UNUSED(installed);
}

namespace {

class ClickOnAccessKey : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::Shortcut || static_cast<QShortcutEvent *>(event)->isAmbiguous())
            return false; // an access key shared by several controls moves the focus, as before
        static_cast<QAbstractButton *>(watched)->click(); // does nothing when disabled
        // Returning true stops Qt's own handling, which would press the button and click it later.
        return true;
    }
};

} // namespace

void ClickAtOnceOnAccessKey(QPushButton *button)
{
    // The filter is a child of the button and is deleted with it.
    button->installEventFilter(new ClickOnAccessKey(button));
}

LinkLabel *PromotionLabel(QWidget *parent, const QString &text)
{
    auto *label = new LinkLabel(text, parent);
    label->setFont(Verdana(8.25, true, true));
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    // The ground is the application's default button face, not the parent's palette.
    const QColor face = QPalette().color(QPalette::Button);
    SetBackground(label, face);
    SetTextColor(label, ReadableOn(Colors::LinkBlue, face));
    return label;
}

namespace {

class LineRoomStyle : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;
    QRect subElementRect(SubElement element, const QStyleOption *option, const QWidget *widget) const override
    {
        QRect rect = QProxyStyle::subElementRect(element, option, widget);
        if (element == SE_PushButtonContents && option) {
            // The content rect grows to a full line: with a 13-pixel line and an 11-pixel rect,
            // missing is 2 and both edges move 1; with 3 the top moves 2 and the bottom 1. The
            // result is clipped to the button's rectangle.
            const int missing = option->fontMetrics.height() - rect.height();
            if (missing > 0)
                rect = rect.adjusted(0, -(missing + 1) / 2, 0, missing / 2) & option->rect;
        }
        return rect;
    }
};

} // namespace

QPushButton *PlainButton(const QString &caption, QWidget *parent)
{
    // One for the program, on the style it has when the first is made.
    static QPointer<QStyle> style;
    // The QPointer empties if the style is deleted with the application, and a new one is then
    // made.
    if (!style) {
        // A proxy over a fresh style made from the current style's name; parented to the
        // application, since setStyle does not take ownership.
        style = new LineRoomStyle(QApplication::style()->name());
        style->setParent(qApp);
    }
    auto *button = new QPushButton(caption, parent);
    button->setStyle(style);
    return button;
}

QPushButton *PaintedButton(const QString &caption, QWidget *parent, const QColor &background, const QColor &focusFrame)
{
    auto *button = new QPushButton(caption, parent);
    ClickAtOnceOnAccessKey(button);
    button->setAutoDefault(true);
    // %1 ground, %2 pressed ground 10% darker, %3 focus frame, %4 black text, %5 charcoal border,
    // filled in that order by arg.
    button->setStyleSheet(u"QPushButton { background: %1; color: %4; border: 1px solid %5; border-radius: 2px; }"
                          u"QPushButton:pressed { background: %2; }"
                          u"QPushButton:focus { border: 2px solid %3; }"_s.arg(
                              background.name(), background.darker(110).name(), focusFrame.name(), Colors::Black.name(),
                              Colors::Charcoal.name()));
    return button;
}
