#pragma once

#include <QString>

// The rules that stand between the personal-details entries and the calendar.
// Pure functions: the window reads its controls, asks these, and shows the
// message and moves the focus as answered.

// The messages, translated where they are told (context "Validation").
namespace ValidationMessage {
inline constexpr const char *FirstNameMissing = QT_TRANSLATE_NOOP("Validation", "Please Enter First Name!");
inline constexpr const char *LastNameMissing = QT_TRANSLATE_NOOP("Validation", "Please Enter Last Name !");
inline constexpr const char *NoSuchDay = QT_TRANSLATE_NOOP("Validation", "Please Enter Correct Date !");
inline constexpr const char *NotLeapYear = QT_TRANSLATE_NOOP("Validation", "Please Enter Correct Date Or Month!");
inline constexpr const char *OnlyAlphabet = QT_TRANSLATE_NOOP("Validation", "Please Enter Only Alphabet");
} // namespace ValidationMessage

enum class FocusTarget { Unchanged, FirstName, LastName };

struct ValidationResult {
    bool accepted = true;
    QString message;                            // empty when accepted
    FocusTarget focus = FocusTarget::Unchanged; // where the focus goes after the message

    static ValidationResult Accepted() { return {}; }
    bool operator==(const ValidationResult &) const = default;
};

// The checks in their order; the first that fails is the answer.
// monthIndex 0-11 and dayIndex 0-30 are list positions; yearText is the text
// of the year list. A year that is not a whole number is refused like a
// 29 February outside a leap year.
ValidationResult CheckPersonalDetails(const QString &firstName, const QString &lastName, int monthIndex, int dayIndex,
                                      const QString &yearText);

struct KeyFilterResult {
    bool accepted = true;
    char16_t code = 0; // the character to insert when accepted
    QString message;   // the refusal's message otherwise

    bool operator==(const KeyFilterResult &) const = default;
};

// The filter on typed keys in the name boxes: letters (small ones made
// capital), space, Backspace and Enter go through; anything else is refused.
// The letters are A to Z, and in a window in another language (named as
// its translation is, "de", "pt_BR") the letters of that language's
// alphabet as well (ä, ß, ñ, ç, ã; the Arabic letters).
KeyFilterResult FilterNameKey(char16_t code, QStringView language = {});
