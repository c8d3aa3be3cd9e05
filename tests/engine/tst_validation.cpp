/*
 * Checks the two input rules of the details form. CheckPersonalDetails judges the names, a
 * zero-based month, a zero-based day and the year text, and says whether they pass, with which
 * message and where focus goes. FilterNameKey judges one typed UTF-16 code for a name field. The
 * rows fix the order of the checks: first name, then last name, then the date, with only the first
 * failure's message returned.
 */
#include "engine/validation.h"

#include <QTest>

using namespace Qt::Literals::StringLiterals;

// Lets FocusTarget values fill a data column.
Q_DECLARE_METATYPE(FocusTarget)

class TestValidation : public QObject {
    Q_OBJECT
private slots:
    void checks_data()
    {
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("last");
        QTest::addColumn<int>("month");
        QTest::addColumn<int>("day"); // day number, 1-31
        QTest::addColumn<QString>("year");
        QTest::addColumn<QString>("message"); // empty: accepted
        QTest::addColumn<FocusTarget>("focus");

        // The expected messages word for word, spacing before "!" included; leap is also the
        // answer for a year that is no number.
        const QString first = u"Please Enter First Name!"_s, last = u"Please Enter Last Name !"_s,
                      day = u"Please Enter Correct Date !"_s, leap = u"Please Enter Correct Date Or Month!"_s;
        // Focus is expected to move only to a missing name; a refused date leaves it Unchanged.
        const auto none = FocusTarget::Unchanged;
        // clang-format off
        QTest::newRow("all fine")                  << "ANN" << "LEE" << 0 << 1 << "1950" << "" << none;
        QTest::newRow("first missing")             << ""    << "LEE" << 0 << 1 << "1950" << first << FocusTarget::FirstName;
        // Both names empty and 31 February: only the first name is reported.
        QTest::newRow("first missing, date wrong") << ""    << ""    << 1 << 31 << "1950" << first << FocusTarget::FirstName;
        QTest::newRow("last missing")              << "ANN" << ""    << 0 << 1 << "1950" << last << FocusTarget::LastName;
        QTest::newRow("last missing, date wrong")  << "ANN" << ""    << 3 << 31 << "1951" << last << FocusTarget::LastName;
        // A single space is not a missing name: only an empty string is.
        QTest::newRow("blank first name counts")   << " "   << "LEE" << 0 << 1 << "1950" << "" << none;
        QTest::newRow("30 February")               << "ANN" << "LEE" << 1 << 30 << "1952" << day << none;
        QTest::newRow("31 February")               << "ANN" << "LEE" << 1 << 31 << "1951" << day << none;
        QTest::newRow("31 April")                  << "ANN" << "LEE" << 3 << 31 << "1952" << day << none;
        QTest::newRow("31 June")                   << "ANN" << "LEE" << 5 << 31 << "1952" << day << none;
        QTest::newRow("31 September")              << "ANN" << "LEE" << 8 << 31 << "1952" << day << none;
        QTest::newRow("31 November")               << "ANN" << "LEE" << 10 << 31 << "1952" << day << none;
        QTest::newRow("30 April")                  << "ANN" << "LEE" << 3 << 30 << "1950" << "" << none;
        QTest::newRow("31 January")                << "ANN" << "LEE" << 0 << 31 << "1950" << "" << none;
        QTest::newRow("31 December")               << "ANN" << "LEE" << 11 << 31 << "1950" << "" << none;
        QTest::newRow("29 February 1952")          << "ANN" << "LEE" << 1 << 29 << "1952" << "" << none;
        // As these rows expect, 1900 counts as a leap year here, unlike in the Gregorian calendar.
        QTest::newRow("29 February 1900")          << "ANN" << "LEE" << 1 << 29 << "1900" << "" << none;
        QTest::newRow("29 February 1950")          << "ANN" << "LEE" << 1 << 29 << "1950" << leap << none;
        QTest::newRow("29 February 2001")          << "ANN" << "LEE" << 1 << 29 << "2001" << leap << none;
        QTest::newRow("28 February 1950")          << "ANN" << "LEE" << 1 << 28 << "1950" << "" << none;
        QTest::newRow("29 March 1950")             << "ANN" << "LEE" << 2 << 29 << "1950" << "" << none;
        // A year that is no number, or none at all, is refused with the leap message even on 1
        // January.
        QTest::newRow("year not a number")         << "ANN" << "LEE" << 0 << 1 << "19x0" << leap << none;
        QTest::newRow("year empty")                << "ANN" << "LEE" << 0 << 1 << "" << leap << none;
        // Day 0 becomes index -1, meaning no day was selected, and passes.
        QTest::newRow("no day selected")           << "ANN" << "LEE" << 0 << 0 << "1950" << "" << none;
        // clang-format on
    }
    void checks()
    {
        QFETCH(QString, first);
        QFETCH(QString, last);
        QFETCH(int, month);
        QFETCH(int, day);
        QFETCH(QString, year);
        QFETCH(QString, message);
        QFETCH(FocusTarget, focus);
        // The day column counts from 1 and is turned into an index here; month is passed as
        // written, 0 being January.
        const ValidationResult result = CheckPersonalDetails(first, last, month, day - 1, year);
        // accepted must match the message: an empty message means the details passed.
        QCOMPARE(result.accepted, message.isEmpty());
        QCOMPARE(result.message, message);
        QCOMPARE(result.focus, focus);
    }

    // Every 16-bit code, judged against the rule written out independently.
    void keyFilterOverEveryCode_data()
    {
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        // An accepted code comes back as code + shift: 'a' (97) with -32 becomes 'A' (65). -1 can
        // mark refusal because no accepted row uses it.
        QTest::addColumn<int>("shift"); // added to accepted codes; -1: refused
        // The rows cover 0 to 65535 end to end, so every code is judged by exactly one row.
        QTest::newRow("controls below Backspace") << 0 << 7 << -1;
        QTest::newRow("Backspace") << 8 << 8 << 0;
        QTest::newRow("tab to CR-1") << 9 << 12 << -1;
        QTest::newRow("Enter") << 13 << 13 << 0;
        // Ctrl+V arrives as code 22.
        QTest::newRow("controls incl. Ctrl+V") << 14 << 31 << -1;
        QTest::newRow("space") << 32 << 32 << 0;
        QTest::newRow("punctuation and digits") << 33 << 64 << -1;
        QTest::newRow("capitals") << 65 << 90 << 0;
        QTest::newRow("between the alphabets") << 91 << 96 << -1;
        QTest::newRow("small letters") << 97 << 122 << -32;
        QTest::newRow("rest of ASCII") << 123 << 127 << -1;
        QTest::newRow("accented and beyond") << 128 << 65535 << -1;
    }
    void keyFilterOverEveryCode()
    {
        QFETCH(int, from);
        QFETCH(int, to);
        QFETCH(int, shift);
        // An int loop stops after 65535, where a char16_t counter would wrap to 0 and never end.
        for (int code = from; code <= to; ++code) {
            const KeyFilterResult r = FilterNameKey(static_cast<char16_t>(code));
            if (shift == -1) {
                QVERIFY2(!r.accepted, qPrintable(QString::number(code)));
                // Every refusal carries the same message.
                QCOMPARE(r.message, u"Please Enter Only Alphabet"_s);
            } else {
                QVERIFY2(r.accepted && r.message.isEmpty(), qPrintable(QString::number(code)));
                QCOMPARE(int(r.code), code + shift);
            }
        }
    }
};

QTEST_GUILESS_MAIN(TestValidation)
#include "tst_validation.moc"
