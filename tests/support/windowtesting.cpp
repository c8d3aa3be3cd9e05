#include "windowtesting.h"

#include "fakedesktop.h"
#include "lifecycle/forms.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QStyleOption>
#include <QTest>

void UnloadEverything(FakeDesktop &desktop)
{
    for (const FormKind kind : {FormKind::About, FormKind::Display, FormKind::Main, FormKind::NagScreen})
        Forms::unload(kind);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    desktop.clear();
}

namespace {

// The part of the widget's rectangle that its ancestors leave visible, in
// the widget's own coordinates.
QRect visibleRect(const QWidget *widget, const QRect &inner)
{
    QRect visible = inner;
    QPoint offset;
    for (const QWidget *w = widget; w->parentWidget() && !w->isWindow(); w = w->parentWidget()) {
        offset += w->pos();
        visible &= w->parentWidget()->rect().translated(-offset);
    }
    return visible;
}

QString withoutMnemonics(QString text)
{
    text.replace(u"&&"_qs, u"\x01"_qs);
    text.remove(u'&');
    text.replace(u'\x01', u'&');
    return text;
}

QString describe(const QWidget *w, const QString &text, QSize need, QSize have)
{
    return QStringLiteral("%1: \"%2\" (needs %3x%4, has %5x%6)")
        .arg(w->objectName(), text.left(40))
        .arg(need.width())
        .arg(need.height())
        .arg(have.width())
        .arg(have.height());
}

} // namespace

QStringList ClippedTexts(QWidget *window)
{
    QStringList clipped;
    for (QWidget *w : window->findChildren<QWidget *>()) {
        if (!w->isVisibleTo(window) || w->objectName().isEmpty())
            continue;
        const QFontMetrics fm(w->font());
        if (auto *label = qobject_cast<QLabel *>(w)) {
            if (label->text().isEmpty() || !label->pixmap().isNull())
                continue;
            const QRect room = visibleRect(label, label->contentsRect());
            const QString text = label->text();
            QSize need;
            if (label->wordWrap())
                need = fm.boundingRect(QRect(0, 0, room.width(), 100000), Qt::TextWordWrap | label->alignment(), text)
                           .size();
            else
                need = QSize(fm.horizontalAdvance(text), fm.height());
            if (need.width() > room.width() || need.height() > room.height())
                clipped.append(describe(label, text, need, room.size()));
        } else if (auto *button = qobject_cast<QAbstractButton *>(w)) {
            const QString text = withoutMnemonics(button->text());
            QSize need(fm.horizontalAdvance(text), fm.height());
            QRect room = visibleRect(button, button->rect());
            if (auto *check = qobject_cast<QCheckBox *>(button)) {
                QStyleOptionButton option;
                option.initFrom(check);
                option.text = check->text();
                room = visibleRect(check, check->style()->subElementRect(QStyle::SE_CheckBoxContents, &option, check));
            } else {
                room.adjust(4, 2, -4, -2); // a button's frame and padding
            }
            if (need.width() > room.width() || need.height() > room.height())
                clipped.append(describe(button, text, need, room.size()));
        } else if (auto *group = qobject_cast<QGroupBox *>(w)) {
            if (group->title().isEmpty())
                continue;
            QStyleOptionGroupBox option;
            option.initFrom(group);
            option.text = group->title();
            option.subControls = QStyle::SC_GroupBoxLabel;
            const QRect room = visibleRect(
                group, group->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, group));
            const QSize need(fm.horizontalAdvance(group->title()), fm.height());
            if (need.width() > room.width() + 4 || need.height() > room.height() + 2)
                clipped.append(describe(group, group->title(), need, room.size()));
        }
    }
    return clipped;
}

void AddPageLinkRows()
{
    QTest::addColumn<QString>("element");
    QTest::addColumn<QString>("page");
    QTest::newRow("Label61") << "Label61" << "home-page";
    QTest::newRow("mnuVisit") << "mnuVisit" << "home-page";
    QTest::newRow("mnuOnline") << "mnuOnline" << "help-web-page";
    QTest::newRow("mnuUpdate") << "mnuUpdate" << "download-web-page";
    QTest::newRow("mnuDonate") << "mnuDonate" << "donate";
    QTest::newRow("lblCobrand") << "lblCobrand" << "co-brand";
    QTest::newRow("lblFullBrand") << "lblFullBrand" << "fully-branded";
}
