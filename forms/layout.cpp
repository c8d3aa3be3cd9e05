// Placing controls in twips, and making room for texts longer than the
// English they were laid out for.
#include "forms/formkit.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QStyleOption>

using namespace Qt::Literals::StringLiterals;

namespace {

// Marks the controls placed in twips: only they are mirrored, never the
// parts Qt's own controls are made of; and those mirrored already.
constexpr char Placed[] = "kemaris.placedInTwips";
constexpr char Mirrored[] = "kemaris.mirrored";
// The font and wrapping a control was given, from which each fit starts.
constexpr char GivenFont[] = "kemaris.givenFont";
constexpr char GivenWrap[] = "kemaris.givenWrap";

// A text shrinks to no less than this share of the size it was given.
constexpr qreal SmallestShare = 0.75;

// Room kept between a text that grows and the control it grows towards.
constexpr int Gap = 3;

QString withoutMnemonics(QString text)
{
    text.replace(u"&&"_s, u"\x01"_s);
    text.remove(u'&');
    text.replace(u'\x01', u'&');
    return text;
}

bool isPlaced(const QWidget *widget)
{
    return widget->property(Placed).toBool();
}

// How far a control can grow to the right, or down, before it meets a
// sibling or its container's edge (in its container's coordinates).
int freeRight(const QWidget *widget)
{
    const QRect place = widget->geometry();
    int limit = widget->parentWidget()->width() - Gap;
    for (const QWidget *other : widget->parentWidget()->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        const QRect there = other->geometry();
        if (other != widget && other->isVisibleTo(widget->parentWidget()) && there.left() >= place.right() &&
            there.top() <= place.bottom() && there.bottom() >= place.top())
            limit = qMin(limit, there.left() - Gap);
    }
    return limit;
}

int freeBelow(const QWidget *widget)
{
    const QRect place = widget->geometry();
    int limit = widget->parentWidget()->height() - Gap;
    for (const QWidget *other : widget->parentWidget()->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        const QRect there = other->geometry();
        if (other != widget && other->isVisibleTo(widget->parentWidget()) && there.top() >= place.bottom() &&
            there.left() <= place.right() && there.right() >= place.left())
            limit = qMin(limit, there.top() - Gap);
    }
    return limit;
}

// Whether the control's text shows whole in the room it has.
bool fits(QWidget *widget)
{
    const QFontMetrics fm(widget->font());
    if (auto *label = qobject_cast<QLabel *>(widget)) {
        const QRect area = label->contentsRect();
        if (label->wordWrap()) {
            const QRect needed = fm.boundingRect(QRect(0, 0, area.width(), 1000000),
                                                 int(Qt::TextWordWrap | label->alignment()), label->text());
            return needed.width() <= area.width() && needed.height() <= area.height();
        }
        const QString text = label->textFormat() == Qt::PlainText ? label->text() : withoutMnemonics(label->text());
        return fm.horizontalAdvance(text) <= area.width() && fm.height() <= area.height();
    }
    if (auto *button = qobject_cast<QAbstractButton *>(widget)) {
        QStyleOptionButton option;
        option.initFrom(button);
        option.text = button->text();
        const bool check = qobject_cast<QCheckBox *>(button) != nullptr;
        const QRect area = button->style()->subElementRect(
            check ? QStyle::SE_CheckBoxContents : QStyle::SE_PushButtonContents, &option, button);
        return fm.horizontalAdvance(withoutMnemonics(button->text())) <= area.width() && fm.height() <= area.height();
    }
    if (auto *group = qobject_cast<QGroupBox *>(widget)) {
        QStyleOptionGroupBox option;
        option.initFrom(group);
        option.text = group->title();
        option.subControls = QStyle::SC_GroupBoxLabel;
        const QRect area =
            group->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, group);
        return area.left() + fm.horizontalAdvance(withoutMnemonics(group->title())) <= group->width();
    }
    return true;
}

bool hasText(const QWidget *widget)
{
    if (const auto *label = qobject_cast<const QLabel *>(widget))
        return label->pixmap().isNull() && !label->text().isEmpty();
    if (const auto *button = qobject_cast<const QAbstractButton *>(widget))
        return !button->text().isEmpty();
    if (const auto *group = qobject_cast<const QGroupBox *>(widget))
        return !group->title().isEmpty();
    return false;
}

// Takes free room: a label that starts at its left edge grows to the right
// (a centred one would move its middle), a word-wrapped one downwards, as
// far as its text needs, or as far as there is room.
void growIntoFreeRoom(QWidget *widget)
{
    auto *label = qobject_cast<QLabel *>(widget);
    if (!label || !widget->parentWidget())
        return;
    const bool down = label->wordWrap();
    if (!down && (label->alignment() & (Qt::AlignHCenter | Qt::AlignRight)))
        return;
    const QRect before = widget->geometry();
    const auto withEdge = [&](int edge) {
        QRect place = before;
        if (down)
            place.setBottom(edge);
        else
            place.setRight(edge);
        return place;
    };
    int doesNot = down ? before.bottom() : before.right();
    int does = qMax(doesNot, down ? freeBelow(widget) : freeRight(widget));
    widget->setGeometry(withEdge(does));
    if (!fits(widget))
        return; // all the room there is; the font shrinks to fit it
    while (does - doesNot > 1) {
        const int middle = (does + doesNot) / 2;
        widget->setGeometry(withEdge(middle));
        (fits(widget) ? does : doesNot) = middle;
    }
    widget->setGeometry(withEdge(does));
}

} // namespace

void PlaceInTwips(QWidget *widget, int left, int top, int width, int height)
{
    widget->setGeometry(TwipsRect(left, top, width, height));
    widget->setProperty(Placed, true);
}

void FitText(QWidget *control)
{
    // A text set anew (a sign's name after another's) starts from the font
    // the control was given, not from one made smaller for the last text.
    auto *label = qobject_cast<QLabel *>(control);
    if (!control->property(GivenFont).isValid()) {
        control->setProperty(GivenFont, control->font());
        control->setProperty(GivenWrap, label && label->wordWrap());
    } else {
        control->setFont(control->property(GivenFont).value<QFont>());
        if (label)
            label->setWordWrap(control->property(GivenWrap).toBool());
    }
    if (!hasText(control) || fits(control))
        return;
    // Free room is found in the places as laid out from the left, before a
    // right-to-left window is mirrored.
    if (!control->property(Mirrored).toBool())
        growIntoFreeRoom(control);
    if (fits(control))
        return;
    // A label with room for more lines takes them.
    if (label && !label->wordWrap()) {
        const QFontMetrics fm(label->font());
        if (label->contentsRect().height() >= 2 * fm.lineSpacing()) {
            label->setWordWrap(true);
            if (fits(label))
                return;
        }
    }
    QFont font = control->font();
    const qreal smallest = font.pointSizeF() * SmallestShare;
    while (!fits(control) && font.pointSizeF() - 0.25 >= smallest) {
        font.setPointSizeF(font.pointSizeF() - 0.25);
        control->setFont(font);
    }
}

void LayOut(QWidget *window)
{
    const QList<QWidget *> controls = window->findChildren<QWidget *>();
    for (QWidget *control : controls) {
        if (isPlaced(control))
            FitText(control);
    }
    if (!window->isRightToLeft())
        return;
    for (QWidget *control : controls) {
        if (!isPlaced(control) || !control->parentWidget() || control->property(Mirrored).toBool())
            continue;
        QRect place = control->geometry();
        place.moveLeft(control->parentWidget()->width() - place.left() - place.width());
        control->setGeometry(place);
        control->setProperty(Mirrored, true);
    }
}

void SizeToText(QLabel *label)
{
    const QRect before = label->geometry();
    label->adjustSize();
    if (label->isRightToLeft() && label->property(Mirrored).toBool())
        label->move(before.right() + 1 - label->width(), label->y());
}
