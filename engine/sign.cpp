/*
 * Holds each sign's constant texts and turns them into what the program shows. The catalogue keeps
 * the untranslated wording, one row per sign in sign-number order, so CatalogueEntry reaches a row
 * by subtracting one from the number. DisplayName and ProfileOf pass the short texts through the
 * translator in context "Sign", and ProfileOf adds two prose paragraphs read from the program's
 * content under the row's file stem. One program-wide profile is kept apart: FillSignProfile
 * writes it and CurrentSignProfile reads it, so it stays empty until a fill has run.
 */
#include "engine/sign.h"

#include "content/content.h"

#include <QCoreApplication>

using namespace Qt::Literals::StringLiterals;

// Values are shown to the user exactly as written, odd wordings included,
// or in the language in use (translated where they are read). One row per
// sign, its profile on the lines below.
// clang-format off
const std::array<SignCatalogueEntry, SignCount> SignCatalogue = {{
    {Sign::AmonRa, QT_TRANSLATE_NOOP("Sign", "Amon Ra"), u"amonra"_s,
     {QT_TRANSLATE_NOOP("Sign", "The Nile and Horus"),
      QT_TRANSLATE_NOOP("Sign", "Yellow"),
      QT_TRANSLATE_NOOP("Sign", "Orange"),
      QT_TRANSLATE_NOOP("Sign", "Masculine"),
      QT_TRANSLATE_NOOP("Sign", "Amon-Ra"),
      QT_TRANSLATE_NOOP("Sign", "Generous, Fruitful and Helpful"),
      QT_TRANSLATE_NOOP("Sign", "The god of Creation"),
      QT_TRANSLATE_NOOP("Sign", "Ram and Goose"),
      QT_TRANSLATE_NOOP("Sign", "A man with blue skin wearing a crown having double feather plumes"),
      QT_TRANSLATE_NOOP("Sign", "Taurus"),
      {}, {}}},
    {Sign::Anubis, QT_TRANSLATE_NOOP("Sign", "Anubis"), u"anubis"_s,
     {QT_TRANSLATE_NOOP("Sign", "Bastet and Isis"),
      QT_TRANSLATE_NOOP("Sign", "Sienna"),
      QT_TRANSLATE_NOOP("Sign", "Crimson"),
      QT_TRANSLATE_NOOP("Sign", "Masculine"),
      QT_TRANSLATE_NOOP("Sign", "Anubis"),
      QT_TRANSLATE_NOOP("Sign", "Cunning, Clever, Sympathetic and Persevering"),
      QT_TRANSLATE_NOOP("Sign", "The god of Death"),
      QT_TRANSLATE_NOOP("Sign", "Jackal"),
      QT_TRANSLATE_NOOP("Sign", "A jackal headed man"),
      QT_TRANSLATE_NOOP("Sign", "Leo"),
      {}, {}}},
    {Sign::Bastet, QT_TRANSLATE_NOOP("Sign", "Bastet"), u"bastet"_s,
     {QT_TRANSLATE_NOOP("Sign", "Horus and Sekhmet"),
      QT_TRANSLATE_NOOP("Sign", "Yellow Ochre"),
      QT_TRANSLATE_NOOP("Sign", "Grey"),
      QT_TRANSLATE_NOOP("Sign", "Feminine"),
      QT_TRANSLATE_NOOP("Sign", "Bastet"),
      QT_TRANSLATE_NOOP("Sign", "Anxious and Balanced"),
      QT_TRANSLATE_NOOP("Sign", "The goddess of Cats"),
      QT_TRANSLATE_NOOP("Sign", "Cat"),
      QT_TRANSLATE_NOOP("Sign", "A cat headed woman"),
      QT_TRANSLATE_NOOP("Sign", "Cancer"),
      {}, {}}},
    {Sign::Geb, QT_TRANSLATE_NOOP("Sign", "Geb"), u"geb"_s,
     {QT_TRANSLATE_NOOP("Sign", "Seth and Horus"),
      QT_TRANSLATE_NOOP("Sign", "Violet Ochre"),
      QT_TRANSLATE_NOOP("Sign", "Rose"),
      QT_TRANSLATE_NOOP("Sign", "Masculine"),
      QT_TRANSLATE_NOOP("Sign", "Geb"),
      QT_TRANSLATE_NOOP("Sign", "Sensitive, Proud and Modest"),
      QT_TRANSLATE_NOOP("Sign", "The god of the Earth"),
      QT_TRANSLATE_NOOP("Sign", "Goose"),
      QT_TRANSLATE_NOOP("Sign", "A man with green skin wearing leaves and with a goose over his head"),
      QT_TRANSLATE_NOOP("Sign", "Aquarius"),
      {}, {}}},
    {Sign::Horus, QT_TRANSLATE_NOOP("Sign", "Horus"), u"horus"_s,
     {QT_TRANSLATE_NOOP("Sign", "Geb and Bastet"),
      QT_TRANSLATE_NOOP("Sign", "Red carmine"),
      QT_TRANSLATE_NOOP("Sign", "Gold"),
      QT_TRANSLATE_NOOP("Sign", "Feminine"),
      QT_TRANSLATE_NOOP("Sign", "Horus"),
      QT_TRANSLATE_NOOP("Sign", "Witty, Powerful will and Impatient"),
      QT_TRANSLATE_NOOP("Sign", "The god of Pharaoh"),
      QT_TRANSLATE_NOOP("Sign", "Snake"),
      QT_TRANSLATE_NOOP("Sign", "A man falcon headed man"),
      QT_TRANSLATE_NOOP("Sign", "Libra"),
      {}, {}}},
    {Sign::Isis, QT_TRANSLATE_NOOP("Sign", "Isis"), u"isis"_s,
     {QT_TRANSLATE_NOOP("Sign", "Osiris and Thoth"),
      QT_TRANSLATE_NOOP("Sign", "White"),
      QT_TRANSLATE_NOOP("Sign", "Blue"),
      QT_TRANSLATE_NOOP("Sign", "Feminine"),
      QT_TRANSLATE_NOOP("Sign", "Isis"),
      QT_TRANSLATE_NOOP("Sign", "Active, Confident, Respectable and Outspoken"),
      QT_TRANSLATE_NOOP("Sign", "The goddess of Motherhood."),
      QT_TRANSLATE_NOOP("Sign", "Ram"),
      QT_TRANSLATE_NOOP("Sign", "A woman wearing the hieroglyph on her head"),
      QT_TRANSLATE_NOOP("Sign", "Pisces"),
      {}, {}}},
    {Sign::Mut, QT_TRANSLATE_NOOP("Sign", "Mut"), u"mut"_s,
     {QT_TRANSLATE_NOOP("Sign", "Amon-Ra and Thoth"),
      QT_TRANSLATE_NOOP("Sign", "Brown"),
      QT_TRANSLATE_NOOP("Sign", "Red carmine"),
      QT_TRANSLATE_NOOP("Sign", "Feminine"),
      QT_TRANSLATE_NOOP("Sign", "Mut"),
      QT_TRANSLATE_NOOP("Sign", "Ironic"),
      QT_TRANSLATE_NOOP("Sign", "The Creator goddess"),
      QT_TRANSLATE_NOOP("Sign", "Vulture"),
      QT_TRANSLATE_NOOP("Sign", "A woman with the wings of a vulture"),
      QT_TRANSLATE_NOOP("Sign", "Scorpio"),
      {}, {}}},
    {Sign::TheNile, QT_TRANSLATE_NOOP("Sign", "The Nile"), u"thenile"_s,
     {QT_TRANSLATE_NOOP("Sign", "Amon-Ra and Seth"),
      QT_TRANSLATE_NOOP("Sign", "Deep red"),
      QT_TRANSLATE_NOOP("Sign", "Deep blue"),
      QT_TRANSLATE_NOOP("Sign", "Feminine"),
      QT_TRANSLATE_NOOP("Sign", "Nile"),
      QT_TRANSLATE_NOOP("Sign", "Peace loving, Practical and Logical minded"),
      QT_TRANSLATE_NOOP("Sign", "The goddess of who saved the Nile"),
      QT_TRANSLATE_NOOP("Sign", "Antelope"),
      QT_TRANSLATE_NOOP("Sign", "A woman with antelope horns"),
      QT_TRANSLATE_NOOP("Sign", "Capricorn"),
      {}, {}}},
    {Sign::Osiris, QT_TRANSLATE_NOOP("Sign", "Osiris"), u"osiris"_s,
     {QT_TRANSLATE_NOOP("Sign", "Isis and Thoth"),
      QT_TRANSLATE_NOOP("Sign", "Yellow"),
      QT_TRANSLATE_NOOP("Sign", "Green"),
      QT_TRANSLATE_NOOP("Sign", "Masculine"),
      QT_TRANSLATE_NOOP("Sign", "Osiris"),
      QT_TRANSLATE_NOOP("Sign", "Dual Personality and Indecisive"),
      QT_TRANSLATE_NOOP("Sign", "The god of after life"),
      QT_TRANSLATE_NOOP("Sign", "Bull"),
      QT_TRANSLATE_NOOP("Sign", "A mummy like green skinned man"),
      QT_TRANSLATE_NOOP("Sign", "Aries"),
      {}, {}}},
    {Sign::Sekhmet, QT_TRANSLATE_NOOP("Sign", "Sekhmet"), u"sekhmet"_s,
     {QT_TRANSLATE_NOOP("Sign", "Geb and Bastet"),
      QT_TRANSLATE_NOOP("Sign", "Green"),
      QT_TRANSLATE_NOOP("Sign", "Turquoise"),
      QT_TRANSLATE_NOOP("Sign", "Masculine"),
      QT_TRANSLATE_NOOP("Sign", "Sekhmet"),
      QT_TRANSLATE_NOOP("Sign", "Intelligent, Observant and Authoritative"),
      QT_TRANSLATE_NOOP("Sign", "The goddess of War"),
      QT_TRANSLATE_NOOP("Sign", "Lion"),
      QT_TRANSLATE_NOOP("Sign", "A lion headed woman"),
      QT_TRANSLATE_NOOP("Sign", "Sagittarius"),
      {}, {}}},
    {Sign::Seth, QT_TRANSLATE_NOOP("Sign", "Seth"), u"seth"_s,
     {QT_TRANSLATE_NOOP("Sign", "Geb and The Nile"),
      QT_TRANSLATE_NOOP("Sign", "Turquoise"),
      QT_TRANSLATE_NOOP("Sign", "Black"),
      QT_TRANSLATE_NOOP("Sign", "Feminine"),
      QT_TRANSLATE_NOOP("Sign", "Seth"),
      QT_TRANSLATE_NOOP("Sign", "Irrational and Perfectionist"),
      QT_TRANSLATE_NOOP("Sign", "The god of Evil"),
      QT_TRANSLATE_NOOP("Sign", "The legendary 'Seth' animal"),
      QT_TRANSLATE_NOOP("Sign", "Sometimes seen as a pig or a hippopotamus, a man with a donkey head"),
      QT_TRANSLATE_NOOP("Sign", "Gemini"),
      {}, {}}},
    {Sign::Thoth, QT_TRANSLATE_NOOP("Sign", "Thoth"), u"thoth"_s,
     {QT_TRANSLATE_NOOP("Sign", "Isis and Bastet"),
      QT_TRANSLATE_NOOP("Sign", "Rose"),
      QT_TRANSLATE_NOOP("Sign", "White"),
      QT_TRANSLATE_NOOP("Sign", "Masculine"),
      QT_TRANSLATE_NOOP("Sign", "Thoth"),
      QT_TRANSLATE_NOOP("Sign", "Kind, Enthusiastic and Brave"),
      QT_TRANSLATE_NOOP("Sign", "The god of Wisdom"),
      QT_TRANSLATE_NOOP("Sign", "Baboon and Ibis"),
      QT_TRANSLATE_NOOP("Sign", "A baboon or an ibis headed man"),
      QT_TRANSLATE_NOOP("Sign", "Virgo"),
      {}, {}}},
}};
// clang-format on

const SignCatalogueEntry &CatalogueEntry(Sign sign)
{
    // The table is in sign-number order, so the number is the row.
    return SignCatalogue[static_cast<std::size_t>(SignNumber(sign) - 1)];
}

namespace {

// Looks a catalogue value up in context "Sign" by its UTF-8 text, the same text QT_TRANSLATE_NOOP
// marked in the table, so a value with no translation comes back as written.
QString translated(const QString &value)
{
    // Empty values, such as the two paragraph fields every row leaves blank, are returned without
    // any lookup.
    return value.isEmpty() ? value : QCoreApplication::translate("Sign", value.toUtf8().constData());
}

} // namespace

// The name shown for a sign, translated when a translation is loaded and otherwise exactly as in
// the table; the row itself keeps the source wording.
QString DisplayName(Sign sign)
{
    return translated(CatalogueEntry(sign).DisplayName);
}

QString PortraitPath(Sign sign)
{
    // The path comes from the untranslated file stem, so it is the same in every language:
    // Sign::Geb passes "geb".
    return Content::PortraitPath(CatalogueEntry(sign).FileStem);
}

// Builds the full profile in three steps: copy the row, translate its short texts, then read its
// two paragraphs.
SignProfile ProfileOf(Sign sign)
{
    // The row is found by sign number, which is why the catalogue has to stay in that order.
    const SignCatalogueEntry &entry = CatalogueEntry(sign);
    // A copy, because the catalogue is constant and has to keep the untranslated wording that
    // later calls translate again.
    SignProfile profile = entry.profile;
    // Pointers to the ten short fields let one loop translate each in place; the two paragraphs
    // are left out because they are empty in the row and are read from the content below.
    for (QString *field : {&profile.CompatibleSigns, &profile.LuckyColorMale, &profile.LuckyColorFemale,
                           &profile.Polarity, &profile.RulingDeity, &profile.Keywords, &profile.Role,
                           &profile.SacredAnimal, &profile.Appearance, &profile.ZodiacSign})
        *field = translated(*field);
    // The paragraph's content name is the file stem with a suffix, e.g. "thenile-deity" for
    // Sign::TheNile.
    profile.DeityDescription = Content::ReadText(entry.FileStem + u"-deity"_s);
    // Likewise "thenile-characteristics"; both texts are read anew on every call, not kept between
    // calls.
    profile.Characteristics = Content::ReadText(entry.FileStem + u"-characteristics"_s);
    // Returned by value, so a caller's profile does not change when the current profile is
    // refilled.
    return profile;
}

namespace {
// A function-local static, built on the first call with all twelve fields empty and kept for the
// rest of the program.
SignProfile &currentProfile()
{
    static SignProfile profile;
    return profile;
}
} // namespace

// Read-only view of the shared profile; the reference stays valid for the whole run, and what it
// shows changes with each FillSignProfile.
const SignProfile &CurrentSignProfile()
{
    return currentProfile();
}

// Builds a fresh profile with ProfileOf, so the result is in the language in use at the time of
// the call.
void FillSignProfile(Sign sign)
{
    // Whole-object assignment replaces all twelve fields, so nothing of a previous sign remains;
    // holders of CurrentSignProfile's reference see the new values.
    currentProfile() = ProfileOf(sign);
}
