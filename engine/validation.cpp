#include "engine/validation.h"

#include <QCoreApplication>

namespace {
ValidationResult refused(const char *message, FocusTarget focus = FocusTarget::Unchanged)
{
    return {false, QCoreApplication::translate("Validation", message), focus};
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

namespace {

// Whether a character is a letter of the language's alphabet beyond A to Z.
bool isLetterOf(QStringView language, char16_t code)
{
    if (language == u"ar")
        return (code >= 0x0621 && code <= 0x063A) || (code >= 0x0641 && code <= 0x064A); // hamza to yeh
    // The small letters; their capitals are letters as well.
    const struct {
        QStringView language;
        QStringView letters;
    } alphabets[] = {
        {u"de", u"äöüß"},
        {u"es", u"áéíóúüñ"},
        {u"fr", u"àâæçéèêëîïôœùûüÿ"},
        {u"pt_BR", u"áâãàçéêíóôõú"},
    };
    for (const auto &alphabet : alphabets) {
        if (alphabet.language == language)
            return alphabet.letters.contains(QChar(code).toLower());
    }
    return false;
}

} // namespace

KeyFilterResult FilterNameKey(char16_t code, QStringView language)
{
    constexpr char16_t backspace = 8, enter = 13, space = 32;
    if (code >= u'A' && code <= u'Z')
        return {true, code, {}};
    if (code >= u'a' && code <= u'z')
        return {true, static_cast<char16_t>(code - 32), {}};
    if (code == backspace || code == enter || code == space)
        return {true, code, {}};
    if (isLetterOf(language, code))
        return {true, QChar(code).toUpper().unicode(), {}}; // a script without capitals keeps its letters
    return {false, 0, QCoreApplication::translate("Validation", ValidationMessage::OnlyAlphabet)};
}
