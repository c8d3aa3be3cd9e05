#include "engine/sign.h"

#include "content/content.h"

// Values are shown to the user exactly as written, odd wordings included.
const std::array<SignCatalogueEntry, SignCount> SignCatalogue = {{
    {Sign::AmonRa, u"Amon Ra", u"amonra", u"The Nile and Horus", u"Yellow", u"Orange", u"Masculine", u"Amon-Ra",
     u"Generous, Fruitful and Helpful", u"The god of Creation", u"Ram and Goose",
     u"A man with blue skin wearing a crown having double feather plumes", u"Taurus"},
    {Sign::Anubis, u"Anubis", u"anubis", u"Bastet and Isis", u"Sienna", u"Crimson", u"Masculine", u"Anubis",
     u"Cunning, Clever, Sympathetic and Persevering", u"The god of Death", u"Jackal", u"A jackal headed man",
     u"Leo"},
    {Sign::Bastet, u"Bastet", u"bastet", u"Horus and Sekhmet", u"Yellow Ochre", u"Grey", u"Feminine", u"Bastet",
     u"Anxious and Balanced", u"The goddess of Cats", u"Cat", u"A cat headed woman", u"Cancer"},
    {Sign::Geb, u"Geb", u"geb", u"Seth and Horus", u"Violet Ochre", u"Rose", u"Masculine", u"Geb",
     u"Sensitive, Proud and Modest", u"The god of the Earth", u"Goose",
     u"A man with green skin wearing leaves and with a goose over his head", u"Aquarius"},
    {Sign::Horus, u"Horus", u"horus", u"Geb and Bastet", u"Red carmine", u"Gold", u"Feminine", u"Horus",
     u"Witty, Powerful will and Impatient", u"The god of Pharaoh", u"Snake", u"A man falcon headed man", u"Libra"},
    {Sign::Isis, u"Isis", u"isis", u"Osiris and Thoth", u"White", u"Blue", u"Feminine", u"Isis",
     u"Active, Confident, Respectable and Outspoken", u"The goddess of Motherhood.", u"Ram",
     u"A woman wearing the hieroglyph on her head", u"Pisces"},
    {Sign::Mut, u"Mut", u"mut", u"Amon-Ra and Thoth", u"Brown", u"Red carmine", u"Feminine", u"Mut", u"Ironic",
     u"The Creator goddess", u"Vulture", u"A woman with the wings of a vulture", u"Scorpio"},
    {Sign::TheNile, u"The Nile", u"thenile", u"Amon-Ra and Seth", u"Deep red", u"Deep blue", u"Feminine", u"Nile",
     u"Peace loving, Practical and Logical minded", u"The goddess of who saved the Nile", u"Antelope",
     u"A woman with antelope horns", u"Capricorn"},
    {Sign::Osiris, u"Osiris", u"osiris", u"Isis and Thoth", u"Yellow", u"Green", u"Masculine", u"Osiris",
     u"Dual Personality and Indecisive", u"The god of after life", u"Bull", u"A mummy like green skinned man",
     u"Aries"},
    {Sign::Sekhmet, u"Sekhmet", u"sekhmet", u"Geb and Bastet", u"Green", u"Turquoise", u"Masculine", u"Sekhmet",
     u"Intelligent, Observant and Authoritative", u"The goddess of War", u"Lion", u"A lion headed woman",
     u"Sagittarius"},
    {Sign::Seth, u"Seth", u"seth", u"Geb and The Nile", u"Turquoise", u"Black", u"Feminine", u"Seth",
     u"Irrational and Perfectionist", u"The god of Evil", u"The legendary 'Seth' animal",
     u"Sometimes seen as a pig or a hippopotamus, a man with a donkey head", u"Gemini"},
    {Sign::Thoth, u"Thoth", u"thoth", u"Isis and Bastet", u"Rose", u"White", u"Masculine", u"Thoth",
     u"Kind, Enthusiastic and Brave", u"The god of Wisdom", u"Baboon and Ibis", u"A baboon or an ibis headed man",
     u"Virgo"},
}};

const SignCatalogueEntry &CatalogueEntry(Sign sign)
{
    // The table is in sign-number order, so the number is the row.
    return SignCatalogue[static_cast<std::size_t>(SignNumber(sign) - 1)];
}

QString DisplayName(Sign sign)
{
    return QString::fromUtf16(CatalogueEntry(sign).DisplayName);
}

QString PortraitPath(Sign sign)
{
    return Content::PortraitPath(QStringView(CatalogueEntry(sign).FileStem));
}

SignProfile ProfileOf(Sign sign)
{
    const SignCatalogueEntry &e = CatalogueEntry(sign);
    const QStringView stem(e.FileStem);
    return SignProfile{
        .CompatibleSigns = QString::fromUtf16(e.CompatibleSigns),
        .LuckyColorMale = QString::fromUtf16(e.LuckyColorMale),
        .LuckyColorFemale = QString::fromUtf16(e.LuckyColorFemale),
        .Polarity = QString::fromUtf16(e.Polarity),
        .RulingDeity = QString::fromUtf16(e.RulingDeity),
        .Keywords = QString::fromUtf16(e.Keywords),
        .Role = QString::fromUtf16(e.Role),
        .SacredAnimal = QString::fromUtf16(e.SacredAnimal),
        .Appearance = QString::fromUtf16(e.Appearance),
        .ZodiacSign = QString::fromUtf16(e.ZodiacSign),
        .DeityDescription = Content::ReadText(stem.toString() + u"-deity"_qs),
        .Characteristics = Content::ReadText(stem.toString() + u"-characteristics"_qs),
    };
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
