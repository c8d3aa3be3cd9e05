/*
 * Checks the lookup from a zero-based month and day index to an optional sign, and the range table
 * behind it. signOn turns a QDate into those indices, and nameOf turns any result, present or not,
 * into a string, so each comparison prints a readable name on failure. The tests walk every day of
 * a leap year, pin both ends of every range, feed impossible and out-of-range indices, and check
 * that the consecutive ranges of SignCalendar join without gaps inside a month.
 */
#include "engine/calendar.h"

#include <QDate>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

// Lets Sign values sit in a QTest data column, as rangeEdges_data and its QFETCH need.
Q_DECLARE_METATYPE(Sign)

namespace {
// An empty optional reads as "(none)", so a missing sign compares and prints as a string like any
// other.
QString nameOf(std::optional<Sign> sign)
{
    return sign ? DisplayName(*sign) : u"(none)"_s;
}
// QDate counts months and days from 1, FindSign from 0: 29 February becomes month 1, day 28.
std::optional<Sign> signOn(const QDate &date)
{
    return FindSign(static_cast<qint16>(date.month() - 1), static_cast<qint16>(date.day() - 1));
}
} // namespace

class TestCalendar : public QObject {
    Q_OBJECT
private slots:
    void leapYearDayCountsPerSign()
    {
        QMap<QString, int> days;
        // Stops once addDays crosses into 2025; 2024 is a leap year, so 366 days are counted, 29
        // February included.
        for (QDate d(2024, 1, 1); d.year() == 2024; d = d.addDays(1)) {
            const auto sign = signOn(d);
            // A day without a sign fails here, naming the day in ISO form, before it can be
            // counted.
            QVERIFY2(sign, qPrintable(d.toString(Qt::ISODate)));
            ++days[nameOf(sign)];
        }
        // The counts add up to 366, so the lookup gives each day of the year one of these twelve
        // names.
        const QMap<QString, int> expected{
            {u"Isis"_s, 46},   {u"Anubis"_s, 35},  {u"Bastet"_s, 35}, {u"The Nile"_s, 33},
            {u"Osiris"_s, 32}, {u"Geb"_s, 30},     {u"Thoth"_s, 29},  {u"Seth"_s, 27},
            {u"Horus"_s, 26},  {u"Amon Ra"_s, 25}, {u"Mut"_s, 25},    {u"Sekhmet"_s, 23},
        };
        QCOMPARE(days, expected);
    }

    // The first and last day of every range, and the month ends where one
    // sign runs on into the next month.
    void rangeEdges_data()
    {
        QTest::addColumn<int>("month");
        QTest::addColumn<int>("day");
        QTest::addColumn<Sign>("sign");
        // Months and days here are written from 1, as on a calendar; rangeEdges subtracts 1 from
        // each before the lookup.
        const struct {
            int month, day;
            Sign sign;
        } rows[] = {
            {1, 1, Sign::TheNile},   {1, 7, Sign::TheNile},   {1, 8, Sign::AmonRa},    {1, 21, Sign::AmonRa},
            {1, 22, Sign::Mut},      {1, 31, Sign::Mut},      {2, 1, Sign::AmonRa},    {2, 11, Sign::AmonRa},
            {2, 12, Sign::Geb},      {2, 29, Sign::Geb},      {3, 1, Sign::Osiris},    {3, 10, Sign::Osiris},
            {3, 11, Sign::Isis},     {3, 31, Sign::Isis},     {4, 1, Sign::Thoth},     {4, 19, Sign::Thoth},
            {4, 20, Sign::Horus},    {4, 30, Sign::Horus},    {5, 1, Sign::Horus},     {5, 7, Sign::Horus},
            {5, 8, Sign::Anubis},    {5, 27, Sign::Anubis},   {5, 28, Sign::Seth},     {5, 31, Sign::Seth},
            {6, 1, Sign::Seth},      {6, 18, Sign::Seth},     {6, 19, Sign::TheNile},  {6, 28, Sign::TheNile},
            {6, 29, Sign::Anubis},   {6, 30, Sign::Anubis},   {7, 1, Sign::Anubis},    {7, 13, Sign::Anubis},
            {7, 14, Sign::Bastet},   {7, 28, Sign::Bastet},   {7, 29, Sign::Sekhmet},  {7, 31, Sign::Sekhmet},
            {8, 1, Sign::Sekhmet},   {8, 11, Sign::Sekhmet},  {8, 12, Sign::Horus},    {8, 19, Sign::Horus},
            {8, 20, Sign::Geb},      {8, 31, Sign::Geb},      {9, 1, Sign::TheNile},   {9, 7, Sign::TheNile},
            {9, 8, Sign::Mut},       {9, 22, Sign::Mut},      {9, 23, Sign::Bastet},   {9, 27, Sign::Bastet},
            {9, 28, Sign::Seth},     {9, 30, Sign::Seth},     {10, 1, Sign::Seth},     {10, 2, Sign::Seth},
            {10, 3, Sign::Bastet},   {10, 17, Sign::Bastet},  {10, 18, Sign::Isis},    {10, 29, Sign::Isis},
            {10, 30, Sign::Sekhmet}, {10, 31, Sign::Sekhmet}, {11, 1, Sign::Sekhmet},  {11, 7, Sign::Sekhmet},
            {11, 8, Sign::Thoth},    {11, 17, Sign::Thoth},   {11, 18, Sign::TheNile}, {11, 26, Sign::TheNile},
            {11, 27, Sign::Osiris},  {11, 30, Sign::Osiris},  {12, 1, Sign::Osiris},   {12, 18, Sign::Osiris},
            {12, 19, Sign::Isis},    {12, 31, Sign::Isis},
        };
        // Rows are named by month and day, e.g. "02-29".
        for (const auto &r : rows)
            QTest::addRow("%02d-%02d", r.month, r.day) << r.month << r.day << r.sign;
    }
    void rangeEdges()
    {
        QFETCH(int, month);
        QFETCH(int, day);
        QFETCH(Sign, sign);
        QCOMPARE(nameOf(FindSign(static_cast<qint16>(month - 1), static_cast<qint16>(day - 1))), DisplayName(sign));
    }

    void impossibleDatesGiveNoSign_data()
    {
        // These are already zero-based indices, unlike in rangeEdges: "30 February" is month 1,
        // day 29.
        QTest::addColumn<int>("monthIndex");
        QTest::addColumn<int>("dayIndex");
        QTest::newRow("30 February") << 1 << 29;
        QTest::newRow("31 February") << 1 << 30;
        QTest::newRow("31 April") << 3 << 30;
        QTest::newRow("31 June") << 5 << 30;
        QTest::newRow("31 September") << 8 << 30;
        QTest::newRow("31 November") << 10 << 30;
        QTest::newRow("no day selected") << 0 << -1;
        QTest::newRow("no month selected") << -1 << 0;
        QTest::newRow("month 12") << 12 << 0;
        QTest::newRow("day 32") << 0 << 31;
        // -32768 is the smallest qint16, the lowest value FindSign can be passed.
        QTest::newRow("most negative") << -32768 << -32768;
    }
    void impossibleDatesGiveNoSign()
    {
        QFETCH(int, monthIndex);
        QFETCH(int, dayIndex);
        QCOMPARE(nameOf(FindSign(static_cast<qint16>(monthIndex), static_cast<qint16>(dayIndex))), u"(none)"_s);
    }

    // Ranges cover each day once, in date order, without a gap inside a month.
    void tableIsContiguous()
    {
        // Starts at the second entry so that each range is checked against the one before; a table
        // of zero or one entries passes. FirstDay counts from 1, so a range that opens a new month
        // must start at 1.
        for (std::size_t i = 1; i < SignCalendar.size(); ++i) {
            const CalendarRange &prev = SignCalendar[i - 1];
            const CalendarRange &cur = SignCalendar[i];
            if (cur.Month == prev.Month)
                QCOMPARE(cur.FirstDay, prev.LastDay + 1);
            else
                QCOMPARE(cur.FirstDay, 1);
        }
    }
};

QTEST_GUILESS_MAIN(TestCalendar)
#include "tst_calendar.moc"
