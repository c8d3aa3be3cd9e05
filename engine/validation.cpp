#include "engine/validation.h"

namespace {
ValidationResult refused(const QString &message, FocusTarget focus = FocusTarget::Unchanged)
{
    return {false, message, focus};
}
} // namespace

ValidationResult CheckPersonalDetails(const QString &firstName, const QString &lastName, int monthIndex, int dayIndex,
                                      const QString &yearText)
{
    constexpr int february = 1;
    // A name of blanks only counts as present: only an empty text is missing.
    if (firstName.isEmpty())
        return refused(ValidationMessage::FirstNameMissing, FocusTarget::FirstName);
    if (lastName.isEmpty())
        return refused(ValidationMessage::LastNameMissing, FocusTarget::LastName);
    if (monthIndex == february && (dayIndex == 29 || dayIndex == 30))
        return refused(ValidationMessage::NoSuchDay);
    const bool shortMonth = monthIndex == 3 || monthIndex == 5 || monthIndex == 8 || monthIndex == 10;
    if (shortMonth && dayIndex == 30)
        return refused(ValidationMessage::NoSuchDay);

    bool isNumber = false;
    const int year = yearText.trimmed().toInt(&isNumber);
    if (!isNumber)
        return refused(ValidationMessage::NotLeapYear);
    // Every fourth year is a leap year, centuries included: 29 February 1900 is accepted.
    if (year % 4 != 0 && monthIndex == february && dayIndex == 28)
        return refused(ValidationMessage::NotLeapYear);
    return ValidationResult::Accepted();
}

KeyFilterResult FilterNameKey(char16_t code)
{
    constexpr char16_t backspace = 8, enter = 13, space = 32;
    if (code >= u'A' && code <= u'Z')
        return {true, code, {}};
    if (code >= u'a' && code <= u'z')
        return {true, static_cast<char16_t>(code - 32), {}};
    if (code == backspace || code == enter || code == space)
        return {true, code, {}};
    return {false, 0, ValidationMessage::OnlyAlphabet};
}
