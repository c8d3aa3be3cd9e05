#pragma once

#include <QString>

#include <array>

// The twelve signs of Egyptian astrology. The number of a sign is also the
// index of its portrait among the report window's images.
enum class Sign : int {
    AmonRa = 1,
    Anubis = 2,
    Bastet = 3,
    Geb = 4,
    Horus = 5,
    Isis = 6,
    Mut = 7,
    TheNile = 8,
    Osiris = 9,
    Sekhmet = 10,
    Seth = 11,
    Thoth = 12,
};

inline constexpr int SignCount = 12;
inline constexpr std::array<Sign, SignCount> AllSigns = {
    Sign::AmonRa, Sign::Anubis,  Sign::Bastet, Sign::Geb,     Sign::Horus, Sign::Isis,
    Sign::Mut,    Sign::TheNile, Sign::Osiris, Sign::Sekhmet, Sign::Seth,  Sign::Thoth,
};

constexpr int SignNumber(Sign sign)
{
    return static_cast<int>(sign);
}

// The twelve attributes of a sign, in their declared order.
struct SignProfile {
    QString CompatibleSigns;
    QString LuckyColorMale;
    QString LuckyColorFemale;
    QString Polarity;
    QString RulingDeity;
    QString Keywords;
    QString Role;
    QString SacredAnimal;
    QString Appearance;
    QString ZodiacSign;
    QString DeityDescription;
    QString Characteristics;

    bool operator==(const SignProfile &) const = default;
};

// One row of the constant catalogue. The two paragraphs of the profile are
// prose compiled in with the program's content, under the entry's file stem
// (as the portrait is); the row leaves them empty.
struct SignCatalogueEntry {
    Sign sign;
    QString DisplayName;
    QString FileStem;
    SignProfile profile;
};

extern const std::array<SignCatalogueEntry, SignCount> SignCatalogue;

const SignCatalogueEntry &CatalogueEntry(Sign sign);
QString DisplayName(Sign sign);
// Resource path of the sign's portrait (116 x 180 pixels).
QString PortraitPath(Sign sign);
// The full profile of a sign, paragraphs included.
SignProfile ProfileOf(Sign sign);

// The program-wide profile of the sign found last; empty until the first fill.
const SignProfile &CurrentSignProfile();
// Overwrites every field of CurrentSignProfile with the catalogue values of sign.
void FillSignProfile(Sign sign);
