// The print dialog the report window opens: the report prints whole, or only
// its selection when there is one. The dialog offers exactly those two
// choices, with the right one chosen, and no page range or page set (odd or
// even pages), which the print server would otherwise apply to what the
// program sends.
#include "desktop/desktop.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QSpinBox>
#include <QTest>
#include <QTimer>

using namespace Qt::Literals::StringLiterals;

namespace {

struct RangeChoices {
    QStringList offered; // what the print range group shows, in order
    QString chosen;      // the choice that is checked
    bool found = false;  // a print dialog was there to look at
};

// What the range group of a print dialog shows: its buttons by their
// texts, anything else by its kind.
RangeChoices rangeChoices(QPrintDialog *dialog)
{
    RangeChoices choices;
    auto *ranges = dialog->findChild<QWidget *>(u"gbPrintRange"_s);
    if (!ranges)
        return choices;
    choices.found = true;
    for (QWidget *control : ranges->findChildren<QWidget *>()) {
        if (!control->isVisibleTo(ranges))
            continue;
        if (auto *button = qobject_cast<QAbstractButton *>(control)) {
            choices.offered.append(button->text());
            if (button->isChecked())
                choices.chosen = button->text();
        } else if (auto *label = qobject_cast<QLabel *>(control)) {
            choices.offered.append(u"label "_s + label->text());
        } else if (qobject_cast<QSpinBox *>(control) || qobject_cast<QLineEdit *>(control) ||
                   qobject_cast<QComboBox *>(control)) {
            choices.offered.append(QString::fromLatin1(control->metaObject()->className()));
        }
    }
    return choices;
}

// Opens the dialog through the program's desktop, looks at it once it is
// up and cancels it; never waits on the user.
RangeChoices lookAtDialog(const Desktop::PrintDialog &options, bool *accepted)
{
    RangeChoices seen;
    QTimer look;
    QElapsedTimer waited;
    waited.start();
    QObject::connect(&look, &QTimer::timeout, [&] {
        for (QWidget *window : QApplication::topLevelWidgets()) {
            auto *dialog = qobject_cast<QPrintDialog *>(window);
            if (dialog && dialog->isVisible()) {
                seen = rangeChoices(dialog);
                dialog->reject();
                look.stop();
                return;
            }
        }
        if (waited.elapsed() > 10000) { // never came up: end the wait anyway
            look.stop();
            if (QWidget *modal = QApplication::activeModalWidget())
                modal->close();
        }
    });
    look.start(10);
    QtDesktop desktop;
    QPrinter printer;
    *accepted = desktop.setUpPrinter(nullptr, printer, options);
    return seen;
}

} // namespace

class tst_printdialog : public QObject {
    Q_OBJECT

private slots:
    void offersWholeReportOrSelection_data()
    {
        QTest::addColumn<bool>("selectionOffered");
        QTest::addColumn<bool>("selectionChosen");
        QTest::addColumn<QStringList>("offered");
        QTest::addColumn<QString>("chosen");
        // The report window offers the selection always, and chooses it when
        // part of the report is selected.
        QTest::newRow("nothing selected")
            << true << false << QStringList{u"Print all"_s, u"Selection"_s} << u"Print all"_s;
        QTest::newRow("part selected") << true << true << QStringList{u"Print all"_s, u"Selection"_s} << u"Selection"_s;
        // Qt then offers a page set (odd or even pages) as well.
        QTest::newRow("no selection offered") << false << false << QStringList{u"Print all"_s} << u"Print all"_s;
    }

    void offersWholeReportOrSelection()
    {
#ifdef Q_OS_WIN
        QSKIP("Windows: the print dialog is the system's own, with no Qt controls to look at, and would wait "
              "for a person");
#endif
        QFETCH(bool, selectionOffered);
        QFETCH(bool, selectionChosen);
        QFETCH(QStringList, offered);
        QFETCH(QString, chosen);
        Desktop::PrintDialog options;
        options.selectionOffered = selectionOffered;
        options.selectionChosen = selectionChosen;
        bool accepted = true;
        const RangeChoices seen = lookAtDialog(options, &accepted);
        QVERIFY2(seen.found, "no print dialog with a print range group came up");
        QCOMPARE(seen.offered.join(u" | "_s), offered.join(u" | "_s));
        QCOMPARE(seen.chosen, chosen);
        QVERIFY(!accepted); // cancelled: nothing to print
    }
};

QTEST_MAIN(tst_printdialog)
#include "tst_printdialog.moc"
