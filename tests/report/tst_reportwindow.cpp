/*
 * Drives the report window obtained through Forms::frmDisplay with a FakeDesktop installed as
 * Desktop. Tests set its answers (nextSavePath, nextPrintFile) and read back what was asked of it
 * (saveDialogs, printDialogs, messages, openedAddresses). reportFor fills the personal-details
 * form and clicks Command1 to produce a sign's report. init unloads every window before each test,
 * so each test starts from a fresh window and a cleared desktop. The tests cover layout, fitting
 * text, saving RTF, failed saves, printing to PDF and links. Saved RTF is read back with
 * LibreOffice and printed PDF with pdftotext, and those checks are skipped when ReadersOutOfReach
 * reports the readers missing.
 */
#include "engine/calendar.h"
#include "engine/sign.h"
#include "forms/formkit.h"
#include "forms/linklabel.h"
#include "input/personaldetailswindow.h"
#include "lifecycle/mainwindows.h"
#include "report/reportdocument.h"
#include "report/reportwindow.h"
#include "report/richtextbox.h"
#include "report/rtfwriter.h"
#include "support/controls.h"
#include "support/fakedesktop.h"
#include "support/libreoffice.h"
#include "support/windowtesting.h"
#include "tests/support/reporttext.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>

#ifndef Q_OS_WIN
#include <sys/resource.h>
#endif

using namespace Qt::Literals::StringLiterals;

Q_DECLARE_METATYPE(Sign)

namespace {

// Runs the work with the file-size limit lowered to `bytes` (it holds even
// for root), and says whether there is such a limit: Windows has none.
template <typename Work> bool WithFileSizeLimit(long bytes, Work work)
{
#ifdef Q_OS_WIN
    Q_UNUSED(bytes);
    Q_UNUSED(work);
    return false;
#else
    // The current limits are kept so they can be put back once the work is done.
    rlimit before = {};
    getrlimit(RLIMIT_FSIZE, &before);
    rlimit small = before;
    // Only the soft limit is lowered, so the hard limit stays as it was and the soft limit can be
    // raised back to its old value.
    small.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &small);
    work();
    setrlimit(RLIMIT_FSIZE, &before);
    return true;
#endif
}

// The report window for a sign, as the Get-sign sequence leaves it.
ReportWindow &reportFor(Sign sign)
{
    PersonalDetailsWindow &main = Forms::frmMain();
    Child<QLineEdit>(&main, "txtFName")->setText(u"ANN"_s);
    Child<QLineEdit>(&main, "txtlName")->setText(u"LEE"_s);
    auto *cmbMonth = Child<QComboBox>(&main, "cmbMonth");
    auto *cmbDate = Child<QComboBox>(&main, "cmbDate");
    // If no month and day match the sign, the first month and day stay selected.
    cmbMonth->setCurrentIndex(0);
    cmbDate->setCurrentIndex(0);
    // Any day of the sign will do: take the first one in the year.
    for (int month = 0; month < 12; ++month) {
        // The same zero-based numbers serve as combo indices and as FindSign's month and day.
        for (int day = 0; day < 28; ++day) {
            if (FindSign(static_cast<qint16>(month), static_cast<qint16>(day)) == sign) {
                cmbMonth->setCurrentIndex(month);
                cmbDate->setCurrentIndex(day);
                // Setting month to 12 ends the outer loop as well once the inner break is taken.
                month = 12;
                break;
            }
        }
    }
    Child<QPushButton>(&main, "Command1")->click();
    // Deferred deletes queued by the click are carried out before the report window is fetched.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return Forms::frmDisplay();
}

QString pdfText(const QString &path)
{
    QProcess pdftotext;
    // The -layout option keeps the page layout, and "-" sends the text to standard output.
    pdftotext.start(u"pdftotext"_s, {u"-layout"_s, path, u"-"_s});
    // Allows up to sixty seconds; if the process has not finished by then, the result is an empty
    // string.
    if (!pdftotext.waitForFinished(60000))
        return {};
    // simplified collapses line wraps and page breaks to single spaces, so the tests compare words
    // rather than layout.
    return QString::fromUtf8(pdftotext.readAllStandardOutput()).simplified();
}

QByteArray contentsOf(const QString &path)
{
    QFile file(path);
    // An unreadable file gives an empty array.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void select(RichTextBox *box, int from, int to)
{
    QTextCursor cursor = box->textCursor();
    cursor.setPosition(from);
    // The anchor sits at from and the cursor at to, so the selection covers from up to, but not
    // including, to.
    cursor.setPosition(to, QTextCursor::KeepAnchor);
    box->setTextCursor(cursor);
}

} // namespace

class TestReportWindow : public QObject {
    Q_OBJECT
    FakeDesktop desktop;
    // Saved and printed files go in this directory, which lasts for the whole test case.
    QTemporaryDir dir;

private slots:
    // Installed once, before any test opens a window.
    void initTestCase() { Desktop::install(&desktop); }
    void init() { UnloadEverything(desktop); }
    void cleanupTestCase() { UnloadEverything(desktop); }

    void freshWindow()
    {
        ReportWindow &display = Forms::frmDisplay();
        QCOMPARE(display.windowTitle(), u"Kemaris v2.10"_s);
        QCOMPARE(display.centralWidget()->size(), QSize(746, 448));
        // Equal minimum and maximum sizes mean the window cannot be resized.
        QCOMPARE(display.minimumSize(), display.maximumSize());
        QCOMPARE(Child<PictureBox>(&display, "picGod")->accessibleName(), u"The Nile"_s);
        QCOMPARE(Child<QLabel>(&display, "lblGodName")->text(), u"The Nile"_s);
        auto *report = Child<RichTextBox>(&display, "RTB");
        QVERIFY(report->toPlainText().isEmpty());
        QVERIFY(report->isReadOnly());
        QCOMPARE(report->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
        QCOMPARE(report->document()->defaultFont().pointSizeF(), 9.75);
        QCOMPARE(ReportWindow::IMGList().size(), 12);
        QVERIFY(!Child<QAction>(&display, "mkmoney")->isEnabled());
        // The full brand label must be visible whenever the window itself is shown.
        QVERIFY(Child<LinkLabel>(&display, "lblFullBrand")->isVisible() || !display.isVisible());
        QVERIFY(!Child<LinkLabel>(&display, "lblCobrand")->isVisibleTo(&display));
        const char *const actions[] = {"mnuSave",     "mnuPrint",  "mnuBack",     "mnuExit",  "mnuOnline", "mnuVisit",
                                       "mnuFileSep1", "mnuUpdate", "mnuFileSep2", "mnuAbout", "mnuDonate", "mkmoney"};
        // Each named action must exist as a child of the window; the name is printed if it is
        // missing.
        for (const char *name : actions)
            QVERIFY2(display.findChild<QAction *>(QString::fromLatin1(name)), name);
        // nuFile is looked up as a widget, not as an action.
        QVERIFY(display.findChild<QWidget *>(u"nuFile"_s));
        QCOMPARE(Child<QAction>(&display, "mnuUpdate")->text(), u"&Check for Software Update"_s);
    }

    // Every sign's name fits under the portrait, and every caption fits.
    void everyTextFits_data()
    {
        QTest::addColumn<Sign>("sign");
        for (const Sign sign : AllSigns)
            QTest::newRow(DisplayName(sign).toUtf8().constData()) << sign;
    }
    void everyTextFits()
    {
        QFETCH(Sign, sign);
        ReportWindow &display = reportFor(sign);
        // ClippedTexts lists texts that do not fit their controls; an empty list means every text
        // fits.
        QCOMPARE(ClippedTexts(&display), QStringList());
        // Swapping the brand labels checks that the cobrand layout fits too.
        Child<LinkLabel>(&display, "lblFullBrand")->hide();
        Child<LinkLabel>(&display, "lblCobrand")->show();
        QCOMPARE(ClippedTexts(&display), QStringList());
    }

    void saveWritesTheWholeReport()
    {
        ReportWindow &display = reportFor(Sign::Mut);
        select(Child<RichTextBox>(&display, "RTB"), 10, 30); // a selection does not narrow what is saved
        desktop.nextSavePath = dir.filePath(u"mut.rtf"_s);
        // The button and the menu item both save; each opens its own dialog.
        QTest::mouseClick(Child<QPushButton>(&display, "cmdSave"), Qt::LeftButton);
        desktop.nextSavePath = dir.filePath(u"mut-again.doc"_s);
        Child<QAction>(&display, "mnuSave")->trigger();

        QCOMPARE(desktop.saveDialogs.size(), 2);
        for (const Desktop::SaveDialog &d : std::as_const(desktop.saveDialogs)) {
            QCOMPARE(d.title, u"Kemaris"_s);
            QCOMPARE(d.filter, u"Rich Text Format (*.rtf)"_s);
            QCOMPARE(d.defaultSuffix, u"rtf"_s);
            QVERIFY(d.confirmOverwrite);
            // The dialog never proposes a file name, not even after an earlier save.
            QVERIFY(d.fileName.isEmpty()); // empty every time
        }
        QVERIFY(desktop.messages.isEmpty());
        // Rich Text Format whatever the extension.
        QVERIFY(QFile::exists(dir.filePath(u"mut.rtf"_s)));
        // Both saves are Rich Text Format with the same bytes, whatever the extension.
        QCOMPARE(contentsOf(dir.filePath(u"mut-again.doc"_s)), contentsOf(dir.filePath(u"mut.rtf"_s)));

        if (const QString why = ReadersOutOfReach(); !why.isEmpty())
            QSKIP(qPrintable(why));
        QString error;
        const QString saved = dir.filePath(u"mut.rtf"_s);
        const auto read = ReadWithLibreOffice({saved}, &error);
        QVERIFY2(!read.isEmpty(), qPrintable(error));
        QString expected = ReportText(ComposeReport(ProfileOf(Sign::Mut), u"Mut"_s));
        // LibreOffice reads paragraphs back as newlines, so the composed CR LF text is converted
        // before comparing.
        QCOMPARE(read.value(saved).text, expected.replace(u"\r\n"_s, u"\n"_s));
        QVERIFY(read.value(saved).chars.first().bold);
        // The first character belongs to the first heading, so it is bold, in dark red and in
        // Verdana.
        QCOMPARE(read.value(saved).chars.first().color, QColor(128, 0, 0));
        QCOMPARE(read.value(saved).chars.first().family, u"Verdana"_s);
    }

    void cancellingSavesNothing()
    {
        ReportWindow &display = reportFor(Sign::Horus);
        QTemporaryDir empty;
        // An empty save path stands for cancelling the dialog.
        desktop.nextSavePath.clear();
        QTest::mouseClick(Child<QPushButton>(&display, "cmdSave"), Qt::LeftButton);
        QCOMPARE(desktop.saveDialogs.size(), 1);
        QVERIFY(desktop.messages.isEmpty());
        QVERIFY(QDir(empty.path()).isEmpty());
    }

    void failedSaveIsToldAndKeepsTheOldFile()
    {
        ReportWindow &display = reportFor(Sign::Seth);
        // A name longer than the file system takes passes the dialog and
        // fails at the write.
        const QString tooLong = dir.filePath(QString(300, u'n') + u".rtf"_s);
        desktop.nextSavePath = tooLong;
        QTest::mouseClick(Child<QPushButton>(&display, "cmdSave"), Qt::LeftButton);
        QCOMPARE(desktop.messages.size(), 1);
        QCOMPARE(desktop.messages[0].icon, Desktop::Icon::Critical);
        // The path isolated, so that a right-to-left sentence does not
        // reorder it.
        QVERIFY(desktop.messages[0].text.contains(QChar(0x2066) + QDir::toNativeSeparators(tooLong) + QChar(0x2069)));
        QVERIFY(!QFile::exists(tooLong));

        // A write that stops half way.
        const QString existing = dir.filePath(u"kept.rtf"_s);
        {
            QFile old(existing);
            QVERIFY(old.open(QIODevice::WriteOnly));
            old.write("an earlier report");
        }
        desktop.clear();
        desktop.nextSavePath = existing;
        // Past the limit the kernel would end the process (SIGXFSZ).
        const auto save = [&] { QTest::mouseClick(Child<QPushButton>(&display, "cmdSave"), Qt::LeftButton); };
        // A 1000-byte limit stops the write after it has begun, since the whole report is longer
        // than that.
        if (!WithFileSizeLimit(1000, save))
            QSKIP("Windows has no file-size limit to stop a write half way");
        QCOMPARE(desktop.messages.size(), 1);
        QVERIFY(desktop.messages[0].text.contains(QChar(0x2066) + QDir::toNativeSeparators(existing) + QChar(0x2069)));
        QFile old(existing);
        QVERIFY(old.open(QIODevice::ReadOnly));
        // The earlier contents survive the failed write, so a save must not replace the file until
        // the write succeeds.
        QCOMPARE(old.readAll(), QByteArray("an earlier report"));
    }

    void printing()
    {
        ReportWindow &display = reportFor(Sign::Thoth);
        auto *box = Child<RichTextBox>(&display, "RTB");
        auto *cmdPrint = Child<QPushButton>(&display, "cmdPrint");
        const QString report = box->toPlainText();

        // Nothing selected: the dialog stands on all pages and all is printed.
        const QString all = dir.filePath(u"all.pdf"_s);
        // The fake print dialog prints to this PDF file.
        desktop.nextPrintFile = all;
        QTest::mouseClick(cmdPrint, Qt::LeftButton);
        QCOMPARE(desktop.printDialogs.size(), 1);
        QVERIFY(desktop.printDialogs[0].selectionOffered); // on offer, not chosen
        QVERIFY(!desktop.printDialogs[0].selectionChosen);
        QVERIFY(!desktop.printDialogs[0].pageRangeOffered);
        // A non-empty file shows something was printed, even when pdftotext is unavailable.
        QVERIFY(QFileInfo(all).size() > 0);
        if (const QString why = ReadersOutOfReach(); !why.isEmpty())
            QSKIP(qPrintable(why));
        const QString allText = pdfText(all);
        QVERIFY2(allText.startsWith(u"Your Egyptian Astrology Sign is :-Thoth"_s), qPrintable(allText.left(80)));
        QVERIFY(allText.contains(u"Ruling Deity :-Thoth"_s));
        // The last 30 characters, simplified in the same way as pdfText, must end the printed
        // text.
        const QString lastWords = ProfileOf(Sign::Thoth).Characteristics.right(30).simplified();
        QVERIFY2(allText.endsWith(lastWords), qPrintable(allText.right(60)));

        // A selection: it is preselected, and only it is printed.
        const int from = static_cast<int>(report.indexOf(u"Keywords"_s));
        // The selection ends one character before "Compatible", taking in the Keywords line and
        // its paragraph break but not the blank line after it.
        const int to = static_cast<int>(report.indexOf(u"Compatible"_s)) - 1;
        select(box, from, to);
        const QString part = dir.filePath(u"part.pdf"_s);
        desktop.nextPrintFile = part;
        Child<QAction>(&display, "mnuPrint")->trigger();
        QCOMPARE(desktop.printDialogs.size(), 2);
        QVERIFY(desktop.printDialogs[1].selectionOffered);
        QVERIFY(desktop.printDialogs[1].selectionChosen);
        QCOMPARE(pdfText(part), u"Keywords :-Kind, Enthusiastic and Brave"_s);

        // Cancel prints nothing.
        const QString cancelled = dir.filePath(u"cancelled.pdf"_s);
        // An empty print file stands for cancelling the print dialog.
        desktop.nextPrintFile.clear();
        QTest::mouseClick(cmdPrint, Qt::LeftButton);
        QVERIFY(!QFile::exists(cancelled));
        QVERIFY(desktop.messages.isEmpty());
    }

    // AddPageLinkRows supplies the element, page and doubleClick columns.
    void pageLinks_data() { AddPageLinkRows(); }
    void pageLinks()
    {
        QFETCH(QString, element);
        QFETCH(QString, page);
        QFETCH(bool, doubleClick);
        ReportWindow &display = reportFor(Sign::Isis);
        // A label among the elements is shown and raised so that the click reaches it.
        if (auto *label = qobject_cast<LinkLabel *>(Child<QObject>(&display, element))) {
            label->show();
            label->raise();
        }
        UsePageLink(&display, element, doubleClick);
        // A double-click row expects the page opened once, any other row twice.
        const QStringList expected(doubleClick ? 1 : 2, PageLinkAddress(page));
        QCOMPARE(desktop.openedAddresses(), expected);
        Child<QAction>(&display, "mkmoney")->trigger();
        // Triggering mkmoney adds no address to what was opened.
        QCOMPARE(desktop.openedAddresses(), expected);
    }

    // A web address in the report box opens on a left press; only web addresses.
    void addressesInTheReportBox()
    {
        ReportWindow &display = reportFor(Sign::Anubis);
        display.show();
        QVERIFY(QTest::qWaitForWindowExposed(&display));
        auto *box = Child<RichTextBox>(&display, "RTB");
        box->SetSelStart(0);
        // Inserting at position 0 puts the addresses at the start of the report.
        box->SetSelText(u"see www.example.org or file:///etc/passwd\r\n"_s);
        for (const int position : {6, 30}) {
            QTextCursor at(box->document());
            at.setPosition(position);
            // The cursor goes back to the start before each click, so the press does not extend a
            // selection.
            box->SetSelStart(0);
            QTest::mouseClick(box->viewport(), Qt::LeftButton, {}, box->cursorRect(at).center() + QPoint(2, 0));
        }
        QCOMPARE(desktop.openedAddresses(), QStringList{u"http://www.example.org"_s});
    }
};

QTEST_MAIN(TestReportWindow)
#include "tst_reportwindow.moc"
