// The refer-a-friend request's own checks on the five values the exit
// screen stored: the first one empty or still its placeholder is told.
#include "exitscreen/referafriend.h"

#include <QTest>

using namespace Qt::Literals::StringLiterals;

namespace {

// The five values in the order of the request's keys taf1..taf5.
struct Values {
    // The five fields travel as one struct so that each data row carries them as a single column;
    // fault() passes them to ReferralFault in this same order.
    QString name, email, message, friendName, friendEmail;
};

} // namespace

// QTest::addColumn and QFETCH can only store and fetch a type that is registered with the
// meta-type system, so Values must be declared here.
Q_DECLARE_METATYPE(Values)

class TestReferral : public QObject {
    Q_OBJECT

private slots:
    void fault_data()
    {
        QTest::addColumn<Values>("values");
        QTest::addColumn<QString>("fault");
        // Each row starts from this fully filled set and changes only the fields it names, so a
        // fault can come only from those fields.
        const Values good{u"Ann"_s, u"a@b.c"_s, u"Hi"_s, u"Bob"_s, u"b@c.d"_s};
        // The lambda edits a copy and returns it, so `good` stays the same for every later row.
        const auto with = [&good](auto change) {
            Values v = good;
            change(v);
            return v;
        };
        QTest::newRow("all given") << good << QString();
        // With all five empty, only the name's message is expected: the first failing field in key
        // order is the one reported.
        QTest::newRow("all empty") << Values{} << u"Please Enter Your Name"_s;
        QTest::newRow("name placeholder")
            << with([](Values &v) { v.name = u"Your Name"_s; }) << u"Please Enter Your Name"_s;
        QTest::newRow("name of spaces") << with([](Values &v) { v.name = u"   "_s; }) << u"Please Enter Your Name"_s;
        // Three fields are empty here, yet only the email's message is expected, so faults after
        // the first are never told.
        QTest::newRow("email empty, the rest too")
            << with([](Values &v) { v.email = v.message = v.friendName = u""_s; }) << u"Please Enter Your Email"_s;
        // Spaces around a placeholder are trimmed before the match, but a tab or a trailing CR LF
        // is not, and the match is case-sensitive, as the rows below show.
        QTest::newRow("email placeholder in spaces")
            << with([](Values &v) { v.email = u" Your Email Address  "_s; }) << u"Please Enter Your Email"_s;
        QTest::newRow("message placeholder")
            << with([](Values &v) { v.message = u"Your Message"_s; }) << u"Please Enter Your Message"_s;
        QTest::newRow("message placeholder with its line break is a value")
            << with([](Values &v) { v.message = u"Your Message\r\n"_s; }) << QString();
        QTest::newRow("friend's name placeholder")
            << with([](Values &v) { v.friendName = u"Friend's Name"_s; }) << u"Please Enter Your Friend's Name"_s;
        QTest::newRow("friend's email of spaces")
            << with([](Values &v) { v.friendEmail = u"   "_s; }) << u"Please Enter Your Friend's Email"_s;
        QTest::newRow("friend's email placeholder")
            << with([](Values &v) { v.friendEmail = u"Friend's Email Address"_s; })
            << u"Please Enter Your Friend's Email"_s;
        QTest::newRow("a placeholder in other letter case is a value")
            << with([](Values &v) { v.friendEmail = u"friend's email address"_s; }) << QString();
        QTest::newRow("a tab is not a space") << with([](Values &v) { v.name = u"\tYour Name"_s; }) << QString();
    }
    void fault()
    {
        QFETCH(Values, values);
        QFETCH(QString, fault);
        // A passing set is expected to give an empty result; QString treats a null string and an
        // empty one as equal, so either one passes.
        QCOMPARE(ReferralFault(values.name, values.email, values.message, values.friendName, values.friendEmail),
                 fault);
    }
};

// QTEST_GUILESS_MAIN needs only a QCoreApplication, which is enough because this test creates no
// widget.
QTEST_GUILESS_MAIN(TestReferral)
#include "tst_referral.moc"
