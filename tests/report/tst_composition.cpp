/*
 * Checks that ComposeReport turns a sign's profile and display name into 26 alternating heading
 * and value runs, that WriteReport fills a RichTextBox with the same text, weights and colours,
 * and that RichTextBox's selection setters and web-address detection behave. WriteReport takes
 * only a name, so each test that calls it first calls FillSignProfile for that sign. Data-driven
 * tests get one row per sign in AllSigns. Reports are compared as plain text through ReportText.
 */
#include "engine/sign.h"
#include "report/reportdocument.h"
#include "report/richtextbox.h"
#include "report/writereport.h"
#include "tests/support/reporttext.h"

#include <QSignalSpy>
#include <QTest>
#include <QTextBlock>

using namespace Qt::Literals::StringLiterals;

// Registering Sign lets it be used as a QTest data column and fetched with QFETCH.
Q_DECLARE_METATYPE(Sign)

namespace {
// The thirteen headings in report order; entry i is checked against runs[2 * i] and pairs with
// entry i of valuesInReportOrder.
const char *const headings[] = {
    "Your Egyptian Astrology Sign is :-",
    "Ruling Deity :-",
    "Appearance :-",
    "Sacred Animal :-",
    "Keywords :-",
    "Compatible Signs :-",
    "Lucky Color for Male :-",
    "Lucky Color for Female :-",
    "Polarity :-",
    "Role :-",
    "Corresponding Zodiac Sign :-",
    "Description of God/ Goddess :-",
    "Characteristics of people under this Sign :-",
};

// The display name comes first, then the profile fields in the same order as the headings.
// Reordering either list breaks runsOfEverySign.
QStringList valuesInReportOrder(const SignProfile &p, const QString &displayName)
{
    return {displayName,       p.RulingDeity,      p.Appearance,       p.SacredAnimal, p.Keywords,
            p.CompatibleSigns, p.LuckyColorMale,   p.LuckyColorFemale, p.Polarity,     p.Role,
            p.ZodiacSign,      p.DeityDescription, p.Characteristics};
}
} // namespace

class TestComposition : public QObject {
    Q_OBJECT
private slots:
    void runsOfEverySign_data()
    {
        QTest::addColumn<Sign>("sign");
        for (const Sign sign : AllSigns)
            QTest::newRow(DisplayName(sign).toUtf8().constData()) << sign;
    }
    void runsOfEverySign()
    {
        QFETCH(Sign, sign);
        const SignProfile profile = ProfileOf(sign);
        const QList<ReportRun> runs = ComposeReport(profile, DisplayName(sign));
        const QStringList values = valuesInReportOrder(profile, DisplayName(sign));
        // 26 runs means 13 headings, each followed by its value.
        QCOMPARE(runs.size(), 26);
        for (qsizetype section = 0; section < 13; ++section) {
            const ReportRun &heading = runs[2 * section];
            const ReportRun &value = runs[2 * section + 1];
            QCOMPARE(heading.Text, QString::fromUtf8(headings[section]));
            QVERIFY(heading.Bold);
            QCOMPARE(heading.Color, QColor(128, 0, 0));
            // Every value but the last ends with a blank line (two CR LF); Characteristics, the
            // last, ends with a single CR LF.
            const QString breaks = section == 12 ? u"\r\n"_s : u"\r\n\r\n"_s;
            QCOMPARE(value.Text, values[section] + breaks);
            QVERIFY(!value.Bold);
            QCOMPARE(value.Color, QColor(0, 0, 0));
        }
        const QString text = ReportText(runs);
        // The value follows its heading's ":-" directly, with no space between them.
        QVERIFY(text.startsWith(u"Your Egyptian Astrology Sign is :-"_s + DisplayName(sign) +
                                u"\r\n\r\nRuling Deity :-"_s));
        QVERIFY(text.endsWith(profile.Characteristics + u"\r\n"_s));
        QVERIFY(!text.endsWith(u"\r\n\r\n"));
    }

    void emptyValueKeepsItsLineBreaks()
    {
        // With an empty profile and name every value is empty, yet its line breaks stay: the
        // 34-character heading plus two CR LF makes the first 38 characters.
        const QList<ReportRun> runs = ComposeReport(SignProfile{}, QString());
        QCOMPARE(ReportText(runs).left(38), u"Your Egyptian Astrology Sign is :-\r\n\r\n"_s);
        QCOMPARE(runs.last().Text, u"\r\n"_s);
    }

    // The box ends up holding exactly the composed runs: one paragraph per
    // CR LF, each fragment in its run's weight and colour, in the base font.
    void writeReportFillsTheBox()
    {
        FillSignProfile(Sign::Bastet);
        RichTextBox box;
        WriteReport(box, u"Bastet"_s);
        const QList<ReportRun> runs = ComposeReport(ProfileOf(Sign::Bastet), u"Bastet"_s);

        QString expectedText = ReportText(runs);
        // The document keeps one paragraph per CR LF and toPlainText separates paragraphs with a
        // single newline, so the expected text is converted the same way.
        expectedText.replace(u"\r\n"_s, u"\n"_s);
        QCOMPARE(box.toPlainText(), expectedText);
        // Each newline opens a new block, so the number of blocks is newlines plus one; the final
        // CR LF leaves an empty last block.
        QCOMPARE(box.document()->blockCount(), int(expectedText.count(u'\n')) + 1);
        QCOMPARE(box.document()->defaultFont().family(), u"Verdana"_s);
        QCOMPARE(box.document()->defaultFont().pointSizeF(), 9.75);

        // Walk the characters and check each against the run it came from.
        QString runText;
        // owner maps each character position of the converted text to the run it came from.
        // Document positions count each paragraph separator as one character, which matches the
        // single newline, so fragment positions index this list directly.
        QList<const ReportRun *> owner;
        for (const ReportRun &run : runs) {
            QString t = run.Text;
            t.replace(u"\r\n"_s, u"\n"_s);
            for (const QChar ch : std::as_const(t)) {
                runText += ch;
                owner.append(&run);
            }
        }
        int position = 0;
        for (QTextBlock block = box.document()->begin(); block.isValid(); block = block.next()) {
            for (auto it = block.begin(); !it.atEnd(); ++it) {
                const QTextFragment fragment = it.fragment();
                for (int i = 0; i < fragment.length(); ++i) {
                    const ReportRun *run = owner[fragment.position() + i];
                    // Bold is read as any weight of at least QFont::Bold.
                    QCOMPARE(fragment.charFormat().fontWeight() >= QFont::Bold, run->Bold);
                    QCOMPARE(fragment.charFormat().foreground().color(), run->Color);
                }
                position = fragment.position() + fragment.length();
            }
        }
        // Ending past position 1000 shows the walk covered the report and not an empty document.
        QVERIFY(position > 1000);
        // Composition leaves the insertion point after the last line break.
        QCOMPARE(box.textCursor().position(), box.document()->characterCount() - 1);
    }

    void selectionOperations()
    {
        RichTextBox box;
        // Bold and colour set with nothing selected apply to the next insertion.
        box.SetSelBold(true);
        box.SetSelColor(Qt::red);
        // CR LF becomes one paragraph break, so the box holds five positions and the cursor ends
        // after them with no selection.
        box.SetSelText(u"ab\r\ncd"_s);
        QCOMPARE(box.toPlainText(), u"ab\ncd"_s);
        QCOMPARE(box.textCursor().position(), 5);
        QCOMPARE(box.SelLength(), 0);
        box.SetSelStart(0);
        QCOMPARE(box.textCursor().position(), 0);
        QTextCursor cursor = box.textCursor();
        // With the anchor at 0 and the position at 3, the selection is 3 characters long.
        cursor.setPosition(3, QTextCursor::KeepAnchor);
        box.setTextCursor(cursor);
        QCOMPARE(box.SelLength(), 3);
        // Bold and colour set before an insertion are the ones it gets.
        box.SetSelStart(5);
        box.SetSelBold(false);
        box.SetSelColor(Qt::blue);
        box.SetSelText(u"e"_s);
        // Stepping back once from the last block's end gives that block's last fragment, which is
        // the inserted "e".
        const QTextFragment last = (--box.document()->lastBlock().end()).fragment();
        QCOMPARE(last.text(), u"e"_s);
        QCOMPARE(last.charFormat().foreground().color(), QColor(Qt::blue));
        QVERIFY(last.charFormat().fontWeight() < QFont::Bold);
    }

    // Column "at" is a character index into the text; an empty address means no link is expected
    // there.
    void webAddressesAreLinks_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("at");
        QTest::addColumn<QString>("address");
        QTest::newRow("https") << "see https://example.org/a?b=c now" << 6 << "https://example.org/a?b=c";
        QTest::newRow("http, last char") << "go http://x.org" << 14 << "http://x.org";
        // "Visit " puts the address at indices 6 to 20; the full stop after it at 21 is not part
        // of it.
        QTest::newRow("www, full stop after") << "Visit www.example.org." << 8 << "www.example.org";
        QTest::newRow("not past the end") << "Visit www.example.org." << 21 << "";
        // Only http, https and www addresses count; other schemes such as file: and javascript:
        // are not links.
        QTest::newRow("other scheme") << "open file:///etc/passwd" << 8 << "";
        QTest::newRow("javascript") << "javascript:alert(1)" << 3 << "";
        QTest::newRow("plain word") << "Bastet is kind" << 2 << "";
        // An address preceded by a letter is not taken as a link.
        QTest::newRow("inside a word") << "awww.example.org" << 3 << "";
    }
    void webAddressesAreLinks()
    {
        QFETCH(QString, text);
        QFETCH(int, at);
        QFETCH(QString, address);
        RichTextBox box;
        box.SetSelText(text);
        QCOMPARE(box.webAddressAt(at), QString()); // no links until detection is on
        box.EnableLinkDetection();
        QCOMPARE(box.webAddressAt(at), address);
        if (!address.isEmpty())
            QCOMPARE(box.extraSelections().size(), 1);
    }

    // A left press on a link reports it; a right press, or a press elsewhere, does not.
    void pressingALink()
    {
        RichTextBox box;
        box.resize(400, 200);
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        box.SetSelText(u"Bastet www.example.org\r\nnothing here"_s);
        box.EnableLinkDetection();
        QSignalSpy pressed(&box, &RichTextBox::webAddressPressed);

        QTextCursor onLink(box.document());
        onLink.setPosition(10);
        // Moving two pixels right of the cursor line puts the press on a glyph rather than between
        // characters.
        const QPoint linkPoint = box.cursorRect(onLink).center() + QPoint(2, 0);
        QTextCursor offLink(box.document());
        // The first line takes positions 0 to 21 and its separator 22, so 26 falls inside
        // "nothing".
        offLink.setPosition(26);
        const QPoint plainPoint = box.cursorRect(offLink).center() + QPoint(2, 0);

        QTest::mouseClick(box.viewport(), Qt::RightButton, {}, linkPoint);
        QTest::mouseClick(box.viewport(), Qt::LeftButton, {}, plainPoint);
        QCOMPARE(pressed.count(), 0);
        QTest::mouseClick(box.viewport(), Qt::LeftButton, {}, linkPoint);
        QCOMPARE(pressed.count(), 1);
        // The signal carries the address as written, with no scheme added.
        QCOMPARE(pressed.at(0).at(0).toString(), u"www.example.org"_s);
    }

    void composedReportHasNoLinks()
    {
        for (const Sign sign : AllSigns) {
            FillSignProfile(sign);
            RichTextBox box;
            WriteReport(box, DisplayName(sign));
            // No sign's written report leaves any marked address in the box.
            QVERIFY2(box.extraSelections().isEmpty(), qPrintable(DisplayName(sign)));
        }
    }
};

QTEST_MAIN(TestComposition)
#include "tst_composition.moc"
