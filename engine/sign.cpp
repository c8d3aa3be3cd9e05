#include "engine/sign.h"

#include "content/content.h"

using namespace Qt::Literals::StringLiterals;

// Values are shown to the user exactly as written, odd wordings included.
// One row per sign, its profile on the lines below.
// clang-format off
const std::array<SignCatalogueEntry, SignCount> SignCatalogue = {{
    {Sign::AmonRa, u"Amon Ra"_s, u"amonra"_s,
     {u"The Nile and Horus"_s, u"Yellow"_s, u"Orange"_s, u"Masculine"_s, u"Amon-Ra"_s,
      u"Generous, Fruitful and Helpful"_s, u"The god of Creation"_s, u"Ram and Goose"_s,
      u"A man with blue skin wearing a crown having double feather plumes"_s, u"Taurus"_s, {}, {}}},
    {Sign::Anubis, u"Anubis"_s, u"anubis"_s,
     {u"Bastet and Isis"_s, u"Sienna"_s, u"Crimson"_s, u"Masculine"_s, u"Anubis"_s,
      u"Cunning, Clever, Sympathetic and Persevering"_s, u"The god of Death"_s, u"Jackal"_s, u"A jackal headed man"_s,
      u"Leo"_s, {}, {}}},
    {Sign::Bastet, u"Bastet"_s, u"bastet"_s,
     {u"Horus and Sekhmet"_s, u"Yellow Ochre"_s, u"Grey"_s, u"Feminine"_s, u"Bastet"_s, u"Anxious and Balanced"_s,
      u"The goddess of Cats"_s, u"Cat"_s, u"A cat headed woman"_s, u"Cancer"_s, {}, {}}},
    {Sign::Geb, u"Geb"_s, u"geb"_s,
     {u"Seth and Horus"_s, u"Violet Ochre"_s, u"Rose"_s, u"Masculine"_s, u"Geb"_s, u"Sensitive, Proud and Modest"_s,
      u"The god of the Earth"_s, u"Goose"_s, u"A man with green skin wearing leaves and with a goose over his head"_s,
      u"Aquarius"_s, {}, {}}},
    {Sign::Horus, u"Horus"_s, u"horus"_s,
     {u"Geb and Bastet"_s, u"Red carmine"_s, u"Gold"_s, u"Feminine"_s, u"Horus"_s,
      u"Witty, Powerful will and Impatient"_s, u"The god of Pharaoh"_s, u"Snake"_s, u"A man falcon headed man"_s,
      u"Libra"_s, {}, {}}},
    {Sign::Isis, u"Isis"_s, u"isis"_s,
     {u"Osiris and Thoth"_s, u"White"_s, u"Blue"_s, u"Feminine"_s, u"Isis"_s,
      u"Active, Confident, Respectable and Outspoken"_s, u"The goddess of Motherhood."_s, u"Ram"_s,
      u"A woman wearing the hieroglyph on her head"_s, u"Pisces"_s, {}, {}}},
    {Sign::Mut, u"Mut"_s, u"mut"_s,
     {u"Amon-Ra and Thoth"_s, u"Brown"_s, u"Red carmine"_s, u"Feminine"_s, u"Mut"_s, u"Ironic"_s,
      u"The Creator goddess"_s, u"Vulture"_s, u"A woman with the wings of a vulture"_s, u"Scorpio"_s, {}, {}}},
    {Sign::TheNile, u"The Nile"_s, u"thenile"_s,
     {u"Amon-Ra and Seth"_s, u"Deep red"_s, u"Deep blue"_s, u"Feminine"_s, u"Nile"_s,
      u"Peace loving, Practical and Logical minded"_s, u"The goddess of who saved the Nile"_s, u"Antelope"_s,
      u"A woman with antelope horns"_s, u"Capricorn"_s, {}, {}}},
    {Sign::Osiris, u"Osiris"_s, u"osiris"_s,
     {u"Isis and Thoth"_s, u"Yellow"_s, u"Green"_s, u"Masculine"_s, u"Osiris"_s, u"Dual Personality and Indecisive"_s,
      u"The god of after life"_s, u"Bull"_s, u"A mummy like green skinned man"_s, u"Aries"_s, {}, {}}},
    {Sign::Sekhmet, u"Sekhmet"_s, u"sekhmet"_s,
     {u"Geb and Bastet"_s, u"Green"_s, u"Turquoise"_s, u"Masculine"_s, u"Sekhmet"_s,
      u"Intelligent, Observant and Authoritative"_s, u"The goddess of War"_s, u"Lion"_s, u"A lion headed woman"_s,
      u"Sagittarius"_s, {}, {}}},
    {Sign::Seth, u"Seth"_s, u"seth"_s,
     {u"Geb and The Nile"_s, u"Turquoise"_s, u"Black"_s, u"Feminine"_s, u"Seth"_s, u"Irrational and Perfectionist"_s,
      u"The god of Evil"_s, u"The legendary 'Seth' animal"_s,
      u"Sometimes seen as a pig or a hippopotamus, a man with a donkey head"_s, u"Gemini"_s, {}, {}}},
    {Sign::Thoth, u"Thoth"_s, u"thoth"_s,
     {u"Isis and Bastet"_s, u"Rose"_s, u"White"_s, u"Masculine"_s, u"Thoth"_s, u"Kind, Enthusiastic and Brave"_s,
      u"The god of Wisdom"_s, u"Baboon and Ibis"_s, u"A baboon or an ibis headed man"_s, u"Virgo"_s, {}, {}}},
}};
// clang-format on

const SignCatalogueEntry &CatalogueEntry(Sign sign)
{
    // The table is in sign-number order, so the number is the row.
    return SignCatalogue[static_cast<std::size_t>(SignNumber(sign) - 1)];
}

QString DisplayName(Sign sign)
{
    return CatalogueEntry(sign).DisplayName;
}

QString PortraitPath(Sign sign)
{
    return Content::PortraitPath(CatalogueEntry(sign).FileStem);
}

SignProfile ProfileOf(Sign sign)
{
    const SignCatalogueEntry &entry = CatalogueEntry(sign);
    SignProfile profile = entry.profile;
    profile.DeityDescription = Content::ReadText(entry.FileStem + u"-deity"_s);
    profile.Characteristics = Content::ReadText(entry.FileStem + u"-characteristics"_s);
    return profile;
}

namespace {
SignProfile &currentProfile()
{
    static SignProfile profile;
    return profile;
}
} // namespace

const SignProfile &CurrentSignProfile()
{
    return currentProfile();
}

void FillSignProfile(Sign sign)
{
    currentProfile() = ProfileOf(sign);
}
