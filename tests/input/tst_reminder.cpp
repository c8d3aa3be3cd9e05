// The update reminder: how it hides what it stores, when it asks, what it
// stores and opens, and in which order.
#include "desktop/desktop.h"
#include "desktop/webpages.h"
#include "input/updatereminder.h"
#include "support/fakedesktop.h"

#include <QFile>
#include <QLocale>
#include <QSettings>
#include <QStandardPaths>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

Q_DECLARE_METATYPE(Desktop::Answer)

namespace {

// The store's shift written out by hand: every code moves by `shift`; one
// that leaves 0-255 is dropped.
QString shiftedBy(const QString &text, int shift)
{
    QString out;
    for (const QChar ch : text) {
        const int code = ch.unicode() + shift;
        if (code >= 0 && code <= 255)
            out += QChar(code);
    }
    return out;
}

// The short date of the locale the tests run in (English, United States),
// with four-digit years.
QString usDate(const QDate &date)
{
    return u"%1/%2/%3"_s.arg(date.month()).arg(date.day()).arg(date.year());
}

const QString Application = u"tst_reminder"_s; // this program's executable
const QString ScrambledKey = u"K|yh{pvu"_s;    // "Duration" moved up by 7
const QString StoreKey = Application + u"/Settings/"_s + ScrambledKey;
const QString Question = u"There maybe an update to this software available\r"
                         u"Do you want to check for an update?"_s;

} // namespace

class TestReminder : public QObject {
    Q_OBJECT
    FakeDesktop desktop;

private slots:
    void initTestCase()
    {
        // Before any QSettings: the real store then lives in a test folder.
        QStandardPaths::setTestModeEnabled(true);
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        Desktop::install(&desktop);
    }
    void init()
    {
        desktop.clear();
        desktop.settings.clear();
        desktop.nextAnswer = Desktop::Answer::No;
        desktop.todayDate = QDate(2026, 12, 12);
    }
    void cleanupTestCase() { Desktop::install(nullptr); }

    void scramble_data()
    {
        QTest::addColumn<QString>("plain");
        QTest::addColumn<QString>("scrambled");
        QTest::addColumn<QString>("readBack"); // UnscrambleText(scrambled)

        QTest::newRow("the key") << u"Duration"_s << ScrambledKey << u"Duration"_s;
        QTest::newRow("a date") << u"12/12/2026"_s << u"896896979="_s << u"12/12/2026"_s;
        QTest::newRow("empty") << QString() << QString() << QString();
        // 249-255 would pass 255: dropped; the rest survives.
        QTest::newRow("pushed past 255") << u"a\u00f8\u00f9\u00ffb"_s << u"h\u00ffi"_s << u"a\u00f8b"_s;
        // Outside the single-byte set a character counts as '?'.
        QTest::newRow("outside the set") << u"\u20ac\u4e2d"_s << u"FF"_s << u"??"_s;
        QTest::newRow("lowest codes") << u"\u0000\u0001"_s << u"\u0007\u0008"_s << u"\u0000\u0001"_s;
    }
    void scramble()
    {
        QFETCH(QString, plain);
        QFETCH(QString, scrambled);
        QFETCH(QString, readBack);
        QCOMPARE(ScrambleText(plain), scrambled);
        QCOMPARE(UnscrambleText(scrambled), readBack);
    }

    void scrambleRoundTripsEveryKeptCode()
    {
        QString every;
        for (int code = 0; code <= 255 - ScrambleShift; ++code)
            every += QChar(code);
        QCOMPARE(ScrambleText(every), shiftedBy(every, 7));
        QCOMPARE(UnscrambleText(ScrambleText(every)), every);
        // Going down, codes 0-6 fall below 0 and are dropped.
        QCOMPARE(UnscrambleText(u"\u0000\u0006\u0007A"_s), u"\u0000:"_s);
    }

    void reminder_data()
    {
        QTest::addColumn<QDate>("today");
        QTest::addColumn<QString>("stored"); // null: nothing stored
        QTest::addColumn<bool>("asks");
        QTest::addColumn<bool>("storesToday"); // without asking: nothing readable was stored
        QTest::addColumn<Desktop::Answer>("answer");

        const QDate today(2026, 12, 12);
        const auto stored = [](const QDate &date) { return shiftedBy(usDate(date), 7); };
        const struct {
            const char *name;
            QDate today;
            QString stored;
            bool asks;
            bool storesToday;
        } rows[] = {
            {"nothing stored", today, QString(), false, true},
            {"empty text stored", today, u""_s, false, true},
            {"today", today, stored(today), false, false},
            {"14 days ago", today, stored(today.addDays(-14)), false, false},
            {"15 days ago", today, stored(today.addDays(-15)), true, false},
            {"14 days ahead", today, stored(today.addDays(14)), false, false},
            {"15 days ahead", today, stored(today.addDays(15)), true, false},
            {"years ago", today, stored(QDate(2019, 12, 12)), true, false},
            {"15 days ago, over the new year", QDate(2027, 1, 5), stored(QDate(2026, 12, 21)), true, false},
            {"14 days ago, over the new year", QDate(2027, 1, 5), stored(QDate(2026, 12, 22)), false, false},
            {"15 days ago, over 29 February", QDate(2028, 3, 10), stored(QDate(2028, 2, 24)), true, false},
            {"14 days ago, over 29 February", QDate(2028, 3, 10), stored(QDate(2028, 2, 25)), false, false},
            {"garbage", today, u"\u0001zz%%~~"_s, false, true},
            {"a readable date, not scrambled", today, usDate(today.addDays(-20)), false, true},
            {"scrambled with another shift", today, shiftedBy(usDate(today.addDays(-20)), 3), false, true},
        };
        for (const auto &row : rows) {
            for (const Desktop::Answer answer : {Desktop::Answer::Yes, Desktop::Answer::No}) {
                QTest::addRow("%s, %s", row.name, answer == Desktop::Answer::Yes ? "Yes" : "No")
                    << row.today << row.stored << row.asks << row.storesToday << answer;
            }
        }
    }
    void reminder()
    {
        QFETCH(QDate, today);
        QFETCH(QString, stored);
        QFETCH(bool, asks);
        QFETCH(bool, storesToday);
        QFETCH(Desktop::Answer, answer);

        desktop.todayDate = today;
        desktop.nextAnswer = answer;
        if (!stored.isNull())
            desktop.settings.insert(StoreKey, stored);

        RemindAboutUpdate();

        QCOMPARE(desktop.reads, QStringList{StoreKey});
        QStringList expected;
        if (asks) {
            expected << u"message: "_s + Question << u"write: Settings/"_s + ScrambledKey;
            if (answer == Desktop::Answer::Yes)
                expected << u"open: https://www.lorvanesoftwares.com/kemaris/ssd.php?page=download-web-page"_s;
        } else if (storesToday) {
            expected << u"write: Settings/"_s + ScrambledKey;
        }
        QCOMPARE(desktop.events, expected);
        if (asks) {
            QCOMPARE(desktop.messages.size(), 1);
            QCOMPARE(desktop.messages[0].text, Question);
            QCOMPARE(desktop.messages[0].icon, Desktop::Icon::Information);
            QCOMPARE(desktop.messages[0].buttons, Desktop::Buttons::YesNo);
        }
        const QString after = (asks || storesToday) ? shiftedBy(usDate(today), 7) : stored;
        QCOMPARE(desktop.settings.value(StoreKey), after);
        QCOMPARE(desktop.settings.size(), stored.isNull() && !asks && !storesToday ? 0 : 1);
    }

    // Whatever the user's locale, the stored date reads back as the same day
    // (a two-digit year, native digits or names outside the single-byte set
    // would make the reminder ask every time, or never).
    void storedDateReadsBackInEveryLocale()
    {
        QStringList wrong;
        const QList<QDate> dates{QDate(2026, 12, 12), QDate(1999, 1, 31), QDate(2041, 7, 4)};
        for (const QLocale &locale :
             QLocale::matchingLocales(QLocale::AnyLanguage, QLocale::AnyScript, QLocale::AnyTerritory)) {
            QLocale::setDefault(locale);
            for (const QDate &date : dates) {
                const QString text = ReminderDateText(date);
                const QDate back = ReminderDateFromText(UnscrambleText(ScrambleText(text)));
                if (back != date) {
                    wrong << u"%1: %2 -> \"%3\" -> %4"_s.arg(locale.name(), date.toString(Qt::ISODate), text,
                                                             back.toString(Qt::ISODate));
                }
            }
        }
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.mid(0, 10).join(u'\n') + u"\n(%1 in all)"_s.arg(wrong.size())));
    }

    // The one place the real per-user store is used: what is written reads
    // back, and the file on disk shows neither the key nor the date.
    void realStoreKeepsValuesObscured()
    {
        QtDesktop real;
        const QString section = u"Settings"_s;
        const QDate date(2026, 12, 12);
        const QString value = ScrambleText(ReminderDateText(date));

        QSettings probe(QSettings::NativeFormat, QSettings::UserScope, u"Lorvane Softwares"_s, Application);
        const QString fileName = probe.fileName();
#ifdef Q_OS_WIN
        // The registry, under this test's own key.
        probe.clear();
        probe.sync();
#else
        QVERIFY2(fileName.contains(u"qttest"_s), qPrintable(fileName)); // never the user's own settings
        QFile::remove(fileName);
#endif

        QCOMPARE(real.readSetting(Application, section, ScrambleText(u"Duration"_s)), QString());
        real.writeSetting(Application, section, ScrambleText(u"Duration"_s), value);
        QCOMPARE(real.readSetting(Application, section, ScrambleText(u"Duration"_s)), value);
        QCOMPARE(ReminderDateFromText(UnscrambleText(real.readSetting(Application, section, ScrambledKey))), date);

        QCOMPARE(QtDesktop().readSetting(Application, section, ScrambledKey), value); // through the store
#ifdef Q_OS_WIN
        // What the registry holds under the key: value names and values.
        probe.sync();
        QByteArray stored;
        for (const QString &name : probe.allKeys())
            stored += name.toUtf8() + '=' + probe.value(name).toString().toUtf8() + '\n';
        probe.clear();
#else
        QFile file(fileName);
        QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(fileName));
        const QByteArray stored = file.readAll();
#endif
        QVERIFY(!stored.isEmpty());
        for (const QByteArray &readable : {QByteArray("Duration"), QByteArray("duration"), QByteArray("12/12/2026"),
                                           QByteArray("2026-12-12"), QByteArray("2026"), QByteArray("12/12/26")}) {
            QVERIFY2(!stored.contains(readable), stored.constData());
        }
#ifndef Q_OS_WIN
        file.close();
        QFile::remove(fileName);
#endif
    }
};

QTEST_GUILESS_MAIN(TestReminder)
#include "tst_reminder.moc"
