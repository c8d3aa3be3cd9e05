#pragma once

// Whether a label's, button's, check box's or group box's text shows whole
// in the room the widget has on screen, measured with the widget's own font
// and the fonts this machine has. The part of a widget that lies outside an
// ancestor's rectangle is not room.

#include <QCheckBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QStyleOption>

using namespace Qt::Literals::StringLiterals;

struct TextFit {
    QString text;
    QRect needed; // where the text lies, in the widget's coordinates
    QRect room;   // the part of the text area a person can see
    bool fits() const { return !text.isEmpty() && room.contains(needed); }
    QByteArray describe(const QWidget *widget) const
    {
        return u"%1 \"%2\" needs %3x%4 at (%5,%6), has %7x%8 at (%9,%10)"_s.arg(widget->objectName(), text.left(50))
            .arg(needed.width())
            .arg(needed.height())
            .arg(needed.x())
            .arg(needed.y())
            .arg(room.width())
            .arg(room.height())
            .arg(room.x())
            .arg(room.y())
            .toUtf8();
    }
};

// The part of `inner` (in the widget's coordinates) inside every ancestor up
// to the window.
inline QRect VisiblePart(const QWidget *widget, const QRect &inner)
{
    QRect visible = inner;
    QPoint offset;
    for (const QWidget *w = widget; !w->isWindow() && w->parentWidget(); w = w->parentWidget()) {
        offset += w->pos();
        visible &= w->parentWidget()->rect().translated(-offset);
    }
    return visible;
}

inline QString WithoutMnemonics(QString text)
{
    text.replace(u"&&"_s, u"\x01"_s);
    text.remove(u'&');
    text.replace(u'\x01', u'&');
    return text;
}

inline TextFit MeasureText(QWidget *widget)
{
    TextFit fit;
    const QFontMetrics fm(widget->font());
    if (auto *label = qobject_cast<QLabel *>(widget)) {
        const QRect area = label->contentsRect();
        fit.text = label->text();
        if (label->wordWrap()) {
            const QRect wrapped =
                fm.boundingRect(QRect(0, 0, area.width(), 1000000), Qt::TextWordWrap | label->alignment(), fit.text);
            fit.needed = wrapped.translated(area.topLeft());
        } else {
            fit.text = WithoutMnemonics(fit.text);
            fit.needed = QStyle::alignedRect(label->layoutDirection(), label->alignment(),
                                             QSize(fm.horizontalAdvance(fit.text), fm.height()), area);
        }
        fit.room = VisiblePart(label, area);
    } else if (auto *check = qobject_cast<QCheckBox *>(widget)) {
        QStyleOptionButton option;
        option.initFrom(check);
        option.text = check->text();
        const QRect area = check->style()->subElementRect(QStyle::SE_CheckBoxContents, &option, check);
        fit.text = WithoutMnemonics(check->text());
        fit.needed = QStyle::alignedRect(check->layoutDirection(), Qt::AlignLeft | Qt::AlignVCenter,
                                         QSize(fm.horizontalAdvance(fit.text), fm.height()), area);
        fit.room = VisiblePart(check, area);
    } else if (auto *button = qobject_cast<QPushButton *>(widget)) {
        QStyleOptionButton option;
        option.initFrom(button);
        option.text = button->text();
        const QRect area = button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
        fit.text = WithoutMnemonics(button->text());
        fit.needed = QStyle::alignedRect(button->layoutDirection(), Qt::AlignCenter,
                                         QSize(fm.horizontalAdvance(fit.text), fm.height()), area);
        fit.room = VisiblePart(button, area);
    } else if (auto *group = qobject_cast<QGroupBox *>(widget)) {
        QStyleOptionGroupBox option;
        option.initFrom(group);
        option.text = group->title();
        option.subControls = QStyle::SC_GroupBoxLabel;
        const QRect area =
            group->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, group);
        fit.text = WithoutMnemonics(group->title());
        fit.needed = QStyle::alignedRect(group->layoutDirection(), Qt::AlignLeft | Qt::AlignVCenter,
                                         QSize(fm.horizontalAdvance(fit.text), fm.height()), area);
        fit.room = VisiblePart(group, group->rect());
    }
    return fit;
}

// The names of the window's labels, buttons, check boxes and group boxes
// that show a text, in the order they were made.
inline QStringList TextWidgetNames(const QWidget *window)
{
    QStringList names;
    for (const QWidget *w : window->findChildren<QWidget *>()) {
        QString text;
        if (const auto *label = qobject_cast<const QLabel *>(w))
            text = label->pixmap().isNull() ? label->text() : QString();
        else if (const auto *button = qobject_cast<const QAbstractButton *>(w))
            text = button->text();
        else if (const auto *group = qobject_cast<const QGroupBox *>(w))
            text = group->title();
        if (!text.isEmpty() && !w->objectName().isEmpty())
            names << w->objectName();
    }
    return names;
}
