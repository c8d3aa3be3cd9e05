/*
 * Checks the sign catalogue: each sign's number and display name, and the profile that
 * FillSignProfile writes into one shared current profile, which CurrentSignProfile reads back.
 * expectedSigns holds the short texts a user reads, one entry per sign in SignNumber order; the
 * long paragraphs are checked only for being present and distinct. Slot order matters: QTest runs
 * private slots in declaration order, so currentProfileStartsEmpty sees the profile before any
 * fill, and later slots compare the shared profile with ProfileOf right after each fill.
 */
#include "engine/sign.h"

#include <QTest>

using namespace Qt::Literals::StringLiterals;

// The catalogue's short values, written out here as the user must read them.
struct ExpectedSign {
    Sign sign;
    const char *displayName;
    // Compared with the profile fields RulingDeity, Role, Appearance and SacredAnimal.
    const char *rulingDeity, *role, *appearance, *sacredAnimal;
    // compatible is compared with CompatibleSigns, colorMale and colorFemale with LuckyColorMale
    // and LuckyColorFemale, and zodiac with ZodiacSign.
    const char *keywords, *compatible, *colorMale, *colorFemale, *polarity, *zodiac;
};

// Sorted by display name and indexed by SignNumber minus 1: Amon Ra at 0 is sign 1, Thoth at 11 is
// sign 12. fillGivesCatalogueValues_data reads SignCount entries, so the array needs that many.
static const ExpectedSign expectedSigns[] = {
    {Sign::AmonRa, "Amon Ra", "Amon-Ra", "The god of Creation",
     "A man with blue skin wearing a crown having double feather plumes", "Ram and Goose",
     "Generous, Fruitful and Helpful", "The Nile and Horus", "Yellow", "Orange", "Masculine", "Taurus"},
    {Sign::Anubis, "Anubis", "Anubis", "The god of Death", "A jackal headed man", "Jackal",
     "Cunning, Clever, Sympathetic and Persevering", "Bastet and Isis", "Sienna", "Crimson", "Masculine", "Leo"},
    {Sign::Bastet, "Bastet", "Bastet", "The goddess of Cats", "A cat headed woman", "Cat", "Anxious and Balanced",
     "Horus and Sekhmet", "Yellow Ochre", "Grey", "Feminine", "Cancer"},
    {Sign::Geb, "Geb", "Geb", "The god of the Earth",
     "A man with green skin wearing leaves and with a goose over his head", "Goose", "Sensitive, Proud and Modest",
     "Seth and Horus", "Violet Ochre", "Rose", "Masculine", "Aquarius"},
    {Sign::Horus, "Horus", "Horus", "The god of Pharaoh", "A man falcon headed man", "Snake",
     "Witty, Powerful will and Impatient", "Geb and Bastet", "Red carmine", "Gold", "Feminine", "Libra"},
    {Sign::Isis, "Isis", "Isis", "The goddess of Motherhood.", "A woman wearing the hieroglyph on her head", "Ram",
     "Active, Confident, Respectable and Outspoken", "Osiris and Thoth", "White", "Blue", "Feminine", "Pisces"},
    {Sign::Mut, "Mut", "Mut", "The Creator goddess", "A woman with the wings of a vulture", "Vulture", "Ironic",
     "Amon-Ra and Thoth", "Brown", "Red carmine", "Feminine", "Scorpio"},
    {Sign::TheNile, "The Nile", "Nile", "The goddess of who saved the Nile", "A woman with antelope horns", "Antelope",
     "Peace loving, Practical and Logical minded", "Amon-Ra and Seth", "Deep red", "Deep blue", "Feminine",
     "Capricorn"},
    {Sign::Osiris, "Osiris", "Osiris", "The god of after life", "A mummy like green skinned man", "Bull",
     "Dual Personality and Indecisive", "Isis and Thoth", "Yellow", "Green", "Masculine", "Aries"},
    {Sign::Sekhmet, "Sekhmet", "Sekhmet", "The goddess of War", "A lion headed woman", "Lion",
     "Intelligent, Observant and Authoritative", "Geb and Bastet", "Green", "Turquoise", "Masculine", "Sagittarius"},
    {Sign::Seth, "Seth", "Seth", "The god of Evil",
     "Sometimes seen as a pig or a hippopotamus, a man with a donkey head", "The legendary 'Seth' animal",
     "Irrational and Perfectionist", "Geb and The Nile", "Turquoise", "Black", "Feminine", "Gemini"},
    {Sign::Thoth, "Thoth", "Thoth", "The god of Wisdom", "A baboon or an ibis headed man", "Baboon and Ibis",
     "Kind, Enthusiastic and Brave", "Isis and Bastet", "Rose", "White", "Masculine", "Virgo"},
};

class TestCatalogue : public QObject {
    Q_OBJECT
private slots:
    // Runs first: nothing has filled the profile yet.
    void currentProfileStartsEmpty() { QCOMPARE(CurrentSignProfile(), SignProfile{}); }

    void fillGivesCatalogueValues_data()
    {
        QTest::addColumn<int>("index");
        for (int i = 0; i < SignCount; ++i)
            QTest::newRow(expectedSigns[i].displayName) << i;
    }
    void fillGivesCatalogueValues()
    {
        QFETCH(int, index);
        const ExpectedSign &e = expectedSigns[index];
        QCOMPARE(SignNumber(e.sign), index + 1);
        // p refers to the shared current profile, so it is read after this fill and before any
        // other.
        FillSignProfile(e.sign);
        const SignProfile &p = CurrentSignProfile();
        // The display name comes from DisplayName, not from the profile.
        QCOMPARE(DisplayName(e.sign), QString::fromUtf8(e.displayName));
        QCOMPARE(p.RulingDeity, QString::fromUtf8(e.rulingDeity));
        QCOMPARE(p.Role, QString::fromUtf8(e.role));
        QCOMPARE(p.Appearance, QString::fromUtf8(e.appearance));
        QCOMPARE(p.SacredAnimal, QString::fromUtf8(e.sacredAnimal));
        QCOMPARE(p.Keywords, QString::fromUtf8(e.keywords));
        QCOMPARE(p.CompatibleSigns, QString::fromUtf8(e.compatible));
        QCOMPARE(p.LuckyColorMale, QString::fromUtf8(e.colorMale));
        QCOMPARE(p.LuckyColorFemale, QString::fromUtf8(e.colorFemale));
        QCOMPARE(p.Polarity, QString::fromUtf8(e.polarity));
        QCOMPARE(p.ZodiacSign, QString::fromUtf8(e.zodiac));
        // The paragraphs are the program's own prose; here they must simply be there.
        QVERIFY(p.DeityDescription.size() > 100);
        QVERIFY(p.Characteristics.size() > 100);
        QVERIFY(p.DeityDescription != p.Characteristics);
    }

    // Each fill overwrites every field: nothing of the sign before survives.
    void fillLeavesNothingOfTheSignBefore()
    {
        // Every ordered pair of different signs: the second fill must give exactly the profile
        // ProfileOf reports, so any field the second sign left unwritten would still show the
        // first sign's value.
        for (const Sign before : AllSigns) {
            for (const Sign after : AllSigns) {
                if (before == after)
                    continue;
                FillSignProfile(before);
                FillSignProfile(after);
                QCOMPARE(CurrentSignProfile(), ProfileOf(after));
            }
        }
        // A fixed pair checked field by field: the long texts must change, and the ruling deity
        // reads "Nile", while the display name is "The Nile".
        FillSignProfile(Sign::AmonRa);
        FillSignProfile(Sign::TheNile);
        const SignProfile amon = ProfileOf(Sign::AmonRa);
        const SignProfile &nile = CurrentSignProfile();
        QVERIFY(nile.DeityDescription != amon.DeityDescription);
        QVERIFY(nile.Characteristics != amon.Characteristics);
        QCOMPARE(nile.RulingDeity, u"Nile"_s);
    }

    void valuesShareAcrossSignsAndFields()
    {
        // Pairs whose text is the same in the table above: "Red carmine" is Horus's male and Mut's
        // female colour, "Rose" is Geb's female and Thoth's male colour, and Horus and Sekhmet
        // both list "Geb and Bastet".
        QCOMPARE(ProfileOf(Sign::Horus).LuckyColorMale, ProfileOf(Sign::Mut).LuckyColorFemale);
        QCOMPARE(ProfileOf(Sign::Geb).LuckyColorFemale, ProfileOf(Sign::Thoth).LuckyColorMale);
        QCOMPARE(ProfileOf(Sign::Horus).CompatibleSigns, ProfileOf(Sign::Sekhmet).CompatibleSigns);
    }

    void noValueHoldsALineBreak()
    {
        for (const Sign sign : AllSigns) {
            const SignProfile p = ProfileOf(sign);
            // The twelve fields listed here, long paragraphs included; a failure prints the
            // field's text.
            for (const QString *field :
                 {&p.CompatibleSigns, &p.LuckyColorMale, &p.LuckyColorFemale, &p.Polarity, &p.RulingDeity, &p.Keywords,
                  &p.Role, &p.SacredAnimal, &p.Appearance, &p.ZodiacSign, &p.DeityDescription, &p.Characteristics}) {
                QVERIFY2(!field->contains(u'\n') && !field->contains(u'\r'), qPrintable(*field));
            }
        }
    }
};

QTEST_GUILESS_MAIN(TestCatalogue)
#include "tst_catalogue.moc"
