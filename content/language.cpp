#include "content/language.h"

namespace {

struct InUse {
    QLocale locale{QLocale::English, QLocale::UnitedStates};
    QString code;
};

InUse &inUse()
{
    static InUse language;
    return language;
}

} // namespace

namespace Language {

QLocale Current()
{
    return inUse().locale;
}

QString Code()
{
    return inUse().code;
}

bool IsEnglish()
{
    return inUse().code.isEmpty();
}

void Set(const QLocale &locale, const QString &code)
{
    inUse() = {locale, code};
}

} // namespace Language
