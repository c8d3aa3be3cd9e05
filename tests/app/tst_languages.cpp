// Kemaris in each of its languages, as a person with that desktop language
// meets it: every window speaks it (no English left where a translation
// exists), nothing is cut in any window (this program runs at the scale
// its environment gives, 1x and 2x in CTest), the names take the letters
// of the language's alphabet, a date gives the same sign in every
// language, and the saved and printed report is in the language, right to
// left and flush right in Arabic, as LibreOffice, unrtf and pdftotext read
// it, and the print job is named in it.
#include "app/programwide.h"
#include "app/translations.h"
#include "content/language.h"
#include "desktop/savedialog.h"
#include "engine/random.h"
#include "engine/sign.h"
#include "exitscreen/exitscreen.h"
#include "forms/linklabel.h"
#include "input/personaldetailswindow.h"
#include "lifecycle/mainwindows.h"
#include "lifecycle/programwindows.h"
#include "report/reportdocument.h"
#include "report/reportwindow.h"
#include "report/richtextbox.h"
#include "report/writereport.h"
#include "support/controls.h"
#include "support/fakedesktop.h"
#include "support/libreoffice.h"
#include "support/reporttext.h"
#include "support/unrtf.h"
#include "support/windowtesting.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

namespace {

// The languages the program is translated into, as the build names them.
const QStringList Languages = QString::fromUtf8(KEMARIS_TRANSLATIONS_LIST).split(u',');

// Every text a person reads in a window (captions, labels, buttons, frames,
// menus, boxes, lists, names a screen reader gives), by the name of the
// control that shows it.
QMap<QString, QString> textsOf(QWidget *window)
{
    QMap<QString, QString> texts;
    texts.insert(u"(caption)"_s, window->windowTitle());
    for (QWidget *w : window->findChildren<QWidget *>()) {
        const QString name = w->objectName();
        if (name.isEmpty() || name.startsWith(u"qt_"_s))
            continue;
        QString text;
        if (auto *label = qobject_cast<QLabel *>(w))
            text = label->pixmap().isNull() ? label->text() : QString();
        else if (auto *button = qobject_cast<QAbstractButton *>(w))
            text = button->text();
        else if (auto *group = qobject_cast<QGroupBox *>(w))
            text = group->title();
        else if (auto *box = qobject_cast<QLineEdit *>(w))
            text = box->text();
        else if (auto *box = qobject_cast<QPlainTextEdit *>(w))
            text = box->toPlainText();
        else if (auto *list = qobject_cast<QComboBox *>(w)) {
            for (int i = 0; i < list->count(); ++i)
                text += list->itemText(i) + u'|';
        }
        if (!text.isEmpty())
            texts.insert(name, text);
        if (!w->accessibleName().isEmpty())
            texts.insert(name + u" (spoken)"_s, w->accessibleName());
    }
    for (QAction *action : window->findChildren<QAction *>()) {
        if (!action->objectName().isEmpty() && !action->text().isEmpty())
            texts.insert(action->objectName(), action->text());
    }
    for (QMenu *menu : window->findChildren<QMenu *>()) {
        if (!menu->objectName().isEmpty())
            texts.insert(menu->objectName(), menu->title());
    }
    return texts;
}

// Texts that are the same in every language: the program's name and
// version, numbers, the maker's name.
const QStringList SameInEveryLanguage = {
    u"(caption)"_s, u"Label2"_s /* About's title */, u"lblNagScreen2Caption"_s,       u"cmbDate"_s,
    u"cmbYear"_s,   u"picIcon (spoken)"_s,           u"picNagscreen2Icon (spoken)"_s,
};

// Every window of the program as a person sees it in the language in use.
QList<QWidget *> allWindows()
{
    QList<QWidget *> windows;
    for (const ProgramWindow &window : ProgramWindows())
        windows << &window.bringUp();
    return windows;
}

// Every entry of the menu bar is on it, whole (none pushed out behind the
// overflow arrow).
bool menuBarOnOneLine(QMainWindow *window)
{
    window->show();
    QMenuBar *bar = window->menuBar();
    const QRect row = bar->rect();
    for (QAction *a : bar->actions()) {
        const QRect place = bar->actionGeometry(a);
        if (place.isEmpty() || !row.contains(place) || place.top() != bar->actionGeometry(bar->actions()[0]).top())
            return false;
    }
    return true;
}

QString pdfText(const QString &path)
{
    QProcess pdftotext;
    pdftotext.start(u"pdftotext"_s, {path, u"-"_s});
    if (!pdftotext.waitForFinished(60000))
        return {};
    return QString::fromUtf8(pdftotext.readAllStandardOutput());
}

// The title a PDF file gives in its document information.
QString pdfTitle(const QString &path)
{
    QProcess pdfinfo;
    pdfinfo.start(u"pdfinfo"_s, {u"-enc"_s, u"UTF-8"_s, path});
    if (!pdfinfo.waitForFinished(60000))
        return {};
    static const QRegularExpression title(u"^Title: *(.*)$"_s, QRegularExpression::MultilineOption);
    return title.match(QString::fromUtf8(pdfinfo.readAllStandardOutput())).captured(1);
}

} // namespace

class TestLanguages : public QObject {
    Q_OBJECT
    FakeDesktop desktop;
    QTemporaryDir scratch;

    void addLanguageRows()
    {
        QTest::addColumn<QString>("language");
        for (const QString &language : Languages)
            QTest::newRow(qPrintable(language)) << language;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(scratch.isValid());
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(scratch.path()));
        SetProgramWideSettings();
        Desktop::install(&desktop);
        // Every language the build names is compiled in.
        for (const QString &language : Languages) {
            UseLanguage(QLocale(language));
            QCOMPARE(Language::Code(), language);
        }
        UseLanguage(QLocale(QLocale::English, QLocale::UnitedStates));
    }
    void cleanup()
    {
        UnloadEverything(desktop);
        UseLanguage(QLocale(QLocale::English, QLocale::UnitedStates));
        Random::SetSource({});
    }

    // The desktop's language, as its locale names it, is the one spoken;
    // English, and a language with no translation, are English.
    void languageFollowsTheDesktop_data()
    {
        QTest::addColumn<QString>("desktop");
        QTest::addColumn<QString>("spoken"); // the translation in use; empty: English
        QTest::addColumn<Qt::LayoutDirection>("direction");
        QTest::newRow("Egypt") << u"ar_EG"_s << u"ar"_s << Qt::RightToLeft;
        QTest::newRow("Germany") << u"de_DE"_s << u"de"_s << Qt::LeftToRight;
        QTest::newRow("Austria") << u"de_AT"_s << u"de"_s << Qt::LeftToRight;
        QTest::newRow("Mexico") << u"es_MX"_s << u"es"_s << Qt::LeftToRight;
        QTest::newRow("Canada, French") << u"fr_CA"_s << u"fr"_s << Qt::LeftToRight;
        QTest::newRow("Brazil") << u"pt_BR"_s << u"pt_BR"_s << Qt::LeftToRight;
        QTest::newRow("England") << u"en_GB"_s << QString() << Qt::LeftToRight;
        QTest::newRow("Italy, no translation") << u"it_IT"_s << QString() << Qt::LeftToRight;
    }
    void languageFollowsTheDesktop()
    {
        QFETCH(QString, desktop);
        QFETCH(QString, spoken);
        QFETCH(Qt::LayoutDirection, direction);
        UseLanguage(QLocale(desktop));
        QCOMPARE(Language::Code(), spoken);
        QCOMPARE(QGuiApplication::layoutDirection(), direction);
        QCOMPARE(Forms::frmMain().layoutDirection(), direction);
    }

    // Every window speaks the language: no text is left as the English one,
    // but those that are the same in every language (and "OK", which is
    // the same word in several).
    void everyTextIsTranslated_data() { addLanguageRows(); }
    void everyTextIsTranslated()
    {
        QFETCH(QString, language);
        QMap<QString, QMap<QString, QString>> english; // by window
        for (QWidget *window : allWindows())
            english.insert(window->objectName(), textsOf(window));
        UnloadEverything(desktop);

        UseLanguage(QLocale(language));
        QStringList untranslated;
        for (QWidget *window : allWindows()) {
            const QMap<QString, QString> texts = textsOf(window);
            QCOMPARE(texts.keys(), english.value(window->objectName()).keys());
            for (auto it = texts.cbegin(); it != texts.cend(); ++it) {
                const QString was = english.value(window->objectName()).value(it.key());
                if (it.value() == was && !SameInEveryLanguage.contains(it.key()) && was != u"OK"_s)
                    untranslated << window->objectName() + u'/' + it.key() + u": "_s + was.left(60);
            }
        }
        QCOMPARE(untranslated, QStringList());
    }

    // Nothing is cut, in any window, whatever the sign, the promotion in
    // front and the appeal drawn; both menu bars keep their entries on one
    // line.
    void nothingClipped_data() { addLanguageRows(); }
    void nothingClipped()
    {
        QFETCH(QString, language);
        UseLanguage(QLocale(language));
        QStringList clipped;
        for (QWidget *window : allWindows())
            clipped << ClippedTexts(window);
        for (const Sign sign : AllSigns) {
            ReportWindow &display = Forms::frmDisplay();
            display.setSign(sign);
            for (const auto promotion : {MainForm::Promotion::FullBrand, MainForm::Promotion::CoBrand}) {
                display.bringToFront(promotion);
                clipped << ClippedTexts(&display);
            }
        }
        QVERIFY(menuBarOnOneLine(&Forms::frmDisplay()));
        PersonalDetailsWindow &main = Forms::frmMain();
        for (const auto promotion : {MainForm::Promotion::FullBrand, MainForm::Promotion::CoBrand}) {
            main.bringToFront(promotion);
            clipped << ClippedTexts(&main);
        }
        QVERIFY(menuBarOnOneLine(&main));
        for (const float r : {0.0f, 0.25f, 0.5f, 0.75f}) {
            Random::SetSource([r] { return r; });
            Forms::Unload<ExitScreen>();
            desktop.clear();
            clipped << ClippedTexts(&Forms::frmNagScreen2());
        }
        clipped.removeDuplicates();
        QCOMPARE(clipped, QStringList());
    }

    // A name takes the letters of the window's language, small ones as
    // capitals, as it takes A to Z; a letter of another language is
    // refused, in the window's language.
    void nameLetters_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown"); // empty: refused
        QTest::newRow("German ä") << u"de"_s << u"\u00e4"_s << u"\u00c4"_s;
        QTest::newRow("German ß") << u"de"_s << u"\u00df"_s << u"\u00df"_s;
        QTest::newRow("German, Spanish ñ") << u"de"_s << u"\u00f1"_s << QString();
        QTest::newRow("Spanish ñ") << u"es"_s << u"\u00f1"_s << u"\u00d1"_s;
        QTest::newRow("French ç") << u"fr"_s << u"\u00e7"_s << u"\u00c7"_s;
        QTest::newRow("French É") << u"fr"_s << u"\u00c9"_s << u"\u00c9"_s;
        QTest::newRow("Portuguese ã") << u"pt_BR"_s << u"\u00e3"_s << u"\u00c3"_s;
        QTest::newRow("Arabic beh") << u"ar"_s << u"\u0628"_s << u"\u0628"_s;
        QTest::newRow("Arabic, a digit") << u"ar"_s << u"\u0663"_s << QString();
        QTest::newRow("Arabic, a, made capital") << u"ar"_s << u"a"_s << u"A"_s;
    }
    void nameLetters()
    {
        QFETCH(QString, language);
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        UseLanguage(QLocale(language));
        PersonalDetailsWindow &main = Forms::frmMain();
        main.show();
        auto *box = Child<QLineEdit>(&main, "txtFName");
        box->setFocus();
        QKeyEvent key(QEvent::KeyPress, 0, Qt::NoModifier, typed);
        QApplication::sendEvent(box, &key);
        if (shown.isEmpty()) {
            QCOMPARE(box->text(), QString());
            QCOMPARE(desktop.messageTexts(),
                     QStringList{QCoreApplication::translate("Validation", "Please Enter Only Alphabet")});
            QVERIFY(desktop.messageTexts().constFirst() != u"Please Enter Only Alphabet"_s);
        } else {
            QCOMPARE(box->text(), shown);
            QCOMPARE(desktop.messages.size(), 0);
        }
    }

    // The months are named in the window's language; a day and month give
    // the same sign, named in that language.
    void sameSignInEveryLanguage_data() { addLanguageRows(); }
    void sameSignInEveryLanguage()
    {
        QFETCH(QString, language);
        UseLanguage(QLocale(language));
        PersonalDetailsWindow &main = Forms::frmMain();
        auto *months = Child<QComboBox>(&main, "cmbMonth");
        QCOMPARE(months->count(), 12);
        QCOMPARE(months->itemText(6), QLocale(language).standaloneMonthName(7));
        Child<QLineEdit>(&main, "txtFName")->setText(u"ANN"_s);
        Child<QLineEdit>(&main, "txtlName")->setText(u"LEE"_s);
        months->setCurrentIndex(6);                              // July
        Child<QComboBox>(&main, "cmbDate")->setCurrentIndex(13); // the 14th
        Child<QPushButton>(&main, "Command1")->click();
        QCOMPARE(Child<QLabel>(&Forms::frmDisplay(), "lblGodName")->text(), DisplayName(Sign::Bastet));
    }

    // The report saved in each language reads back in LibreOffice as it was
    // written: every character, its weight and colour; in Arabic every
    // paragraph right to left and flush right, the headings bold in
    // Arabic's own script. (One LibreOffice run for all: each takes
    // seconds.)
    void savedReportReadsBack()
    {
        QStringList paths;
        QHash<QString, QString> languageOf;
        QHash<QString, QList<ReportRun>> written;
        for (const QString &language : Languages) {
            UseLanguage(QLocale(language));
            FillSignProfile(Sign::Isis);
            RichTextBox box;
            WriteReport(box, DisplayName(Sign::Isis));
            const QString path = scratch.filePath(language + u".rtf"_s);
            QVERIFY(box.SaveFile(path).ok);
            paths << path;
            languageOf.insert(path, language);
            written.insert(path, ComposeReport(ProfileOf(Sign::Isis), DisplayName(Sign::Isis)));
        }
        if (const QString why = ReadersOutOfReach(); !why.isEmpty())
            QSKIP(qPrintable(why));
        QString error;
        const QHash<QString, ReadBack> read = ReadWithLibreOffice(paths, &error);
        QVERIFY2(!read.isEmpty(), qPrintable(error));
        for (const QString &path : std::as_const(paths)) {
            const ReadBack back = read.value(path);
            QString expected;
            QList<bool> bold;
            for (const ReportRun &run : written.value(path)) {
                const QString text = QString(run.Text).replace(u"\r\n"_s, u"\n"_s);
                expected += text;
                for (qsizetype i = 0; i < text.size(); ++i)
                    bold << run.Bold;
            }
            QCOMPARE(back.text, expected);
            const bool arabic = languageOf.value(path) == u"ar"_s;
            for (qsizetype i = 0; i < back.chars.size(); ++i) {
                const ReadChar &c = back.chars[i];
                const QByteArray where = languageOf.value(path).toUtf8() + " character " + QByteArray::number(i);
                QVERIFY2(c.rightToLeft == arabic, where.constData());
                QVERIFY2(c.flushRight == arabic, where.constData());
                if (c.ch == u'\n' || c.ch.isSpace())
                    continue;
                QVERIFY2(c.bold == bold[i], where.constData());
                QVERIFY2(c.family == u"Verdana", (where + ' ' + c.family.toUtf8()).constData());
            }
        }
    }

    // unrtf reads the saved report's letters as written, flush right in
    // Arabic, and so does it where it sees only what each \uN is followed
    // by, as readers that do not know \uN do (Arabic's in its own code
    // page); its plain text shows no question mark the report does not
    // have.
    void savedReportReadsBackInUnrtf_data() { addLanguageRows(); }
    void savedReportReadsBackInUnrtf()
    {
        QFETCH(QString, language);
        UseLanguage(QLocale(language));
        FillSignProfile(Sign::Isis);
        RichTextBox box;
        WriteReport(box, DisplayName(Sign::Isis));
        const QString path = scratch.filePath(language + u".rtf"_s);
        QVERIFY(box.SaveFile(path).ok);
        if (const QString why = ReadersOutOfReach(); !why.isEmpty())
            QSKIP(qPrintable(why));
        const QString expected =
            ReportText(ComposeReport(ProfileOf(Sign::Isis), DisplayName(Sign::Isis))).replace(u"\r\n"_s, u"\n"_s);
        const bool arabic = language == u"ar"_s;
        for (const UnrtfSees sees : {UnrtfSees::Everything, UnrtfSees::FallbacksOnly}) {
            const UnrtfRead read = ReadWithUnrtf(path, sees);
            QVERIFY2(read.error.isEmpty(), qPrintable(read.error));
            QCOMPARE(read.text, expected);
            for (qsizetype i = 0; i < read.text.size(); ++i) {
                if (read.text[i] != u'\n')
                    QVERIFY2(read.flushRight[i] == arabic, qPrintable(u"character "_s + QString::number(i)));
            }
        }
        QString error;
        const QByteArray plain = UnrtfPlainText(path, &error);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        QVERIFY(!plain.isEmpty());
        QCOMPARE(plain.count('?'), expected.count(u'?'));
    }

    // The printed report holds the Arabic text in reading order.
    void printedArabicReadsInOrder()
    {
        UseLanguage(QLocale(u"ar"_s));
        ReportWindow &display = Forms::frmDisplay();
        display.setSign(Sign::Isis);
        FillSignProfile(Sign::Isis);
        display.writeReport();
        const QString pdf = scratch.filePath(u"ar.pdf"_s);
        desktop.nextPrintFile = pdf;
        Child<QPushButton>(&display, "cmdPrint")->click();
        if (const QString why = ReadersOutOfReach(); !why.isEmpty())
            QSKIP(qPrintable(why));
        // The letters as the PDF names its shaped glyphs (Arabic's
        // presentation forms) are the letters written: compared as such,
        // without the marks that tell where directions change, and the
        // headings' closing ":-", whose place between directions is the
        // reader's to guess.
        QString text = pdfText(pdf).normalized(QString::NormalizationForm_KC);
        text.remove(QRegularExpression(u"[\u200e\u200f\u202a-\u202e\u2066-\u2069]"_s));
        for (const char *heading : {"Ruling Deity :-", "Sacred Animal :-", "Keywords :-"}) {
            QString arabic = QCoreApplication::translate("Report", heading);
            QVERIFY(arabic != QLatin1StringView(heading));
            arabic.chop(3); // " :-"
            QVERIFY2(text.contains(arabic), qPrintable(arabic + u"\n---\n"_s + text.left(400)));
        }
        const QString value = ProfileOf(Sign::Isis).Keywords;
        QVERIFY2(text.contains(value), qPrintable(value));
    }

    // The print job is named in the language, and the name reaches the
    // printer whole, as the printed PDF's title.
    void printJobNamedInTheLanguage_data() { addLanguageRows(); }
    void printJobNamedInTheLanguage()
    {
        QFETCH(QString, language);
        UseLanguage(QLocale(language));
        ReportWindow &display = Forms::frmDisplay();
        display.setSign(Sign::Horus);
        FillSignProfile(Sign::Horus);
        display.writeReport();
        const QString pdf = scratch.filePath(language + u"-named.pdf"_s);
        desktop.nextPrintFile = pdf;
        Child<QPushButton>(&display, "cmdPrint")->click();
        if (const QString why = ReadersOutOfReach(); !why.isEmpty())
            QSKIP(qPrintable(why));
        const QString named = QCoreApplication::translate("ReportWindow", "Kemaris report");
        QVERIFY(named != u"Kemaris report"_s);
        QCOMPARE(pdfTitle(pdf), named);
    }

    // Qt's own dialogs and message boxes speak the language too: the save
    // dialog's buttons, a question's Yes.
    void qtDialogsSpeakTheLanguage_data() { addLanguageRows(); }
    void qtDialogsSpeakTheLanguage()
    {
#ifdef Q_OS_WIN
        QSKIP("Windows: Qt's translations lie beside the installed program, not beside the tests");
#endif
        QFETCH(QString, language);
        UseLanguage(QLocale(language));
        const Desktop::SaveDialog settings;
        SaveFileDialog dialog(nullptr, settings);
        const QDialogButtonBox *buttons = dialog.findChild<QDialogButtonBox *>(u"buttonBox"_s);
        QVERIFY(buttons);
        const QString save = buttons->button(QDialogButtonBox::Save)->text().remove(u'&');
        const QString cancel = buttons->button(QDialogButtonBox::Cancel)->text().remove(u'&');
        QVERIFY2(save != u"Save"_s && cancel != u"Cancel"_s, qPrintable(save + u' ' + cancel));
        QMessageBox box(QMessageBox::Question, u"Kemaris"_s, u"?"_s, QMessageBox::Yes | QMessageBox::No);
        QVERIFY(box.button(QMessageBox::Yes)->text().remove(u'&') != u"Yes"_s);
    }
};

QTEST_MAIN(TestLanguages)
#include "tst_languages.moc"
