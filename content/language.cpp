#include "content/language.h"

namespace {

// The name of the translation in use; empty for English.
QString &inUse()
{
    static QString code;
    return code;
}

} // namespace

namespace Language {

QLocale Current()
{
    return IsEnglish() ? QLocale(QLocale::English, QLocale::UnitedStates) : QLocale(inUse());
}

QString Code()
{
    return inUse();
}

bool IsEnglish()
{
    return inUse().isEmpty();
}

void Set(const QString &code)
{
    inUse() = code;
}

} // namespace Language
