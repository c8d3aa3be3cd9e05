#pragma once

#include <QString>

// The rules that stand between the personal-details entries and the calendar.
// Pure functions: the window reads its controls, asks these, and shows the
// message and moves the focus as answered.

namespace ValidationMessage {
using namespace Qt::Literals::StringLiterals;
inline const QString FirstNameMissing = u"Please Enter First Name!"_s;
inline const QString LastNameMissing = u"Please Enter Last Name !"_s;
inline const QString NoSuchDay = u"Please Enter Correct Date !"_s;
inline const QString NotLeapYear = u"Please Enter Correct Date Or Month!"_s;
inline const QString OnlyAlphabet = u"Please Enter Only Alphabet"_s;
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
KeyFilterResult FilterNameKey(char16_t code);
