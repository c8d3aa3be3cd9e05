/*
 * Asks fontconfig once which installed family it would pick for Verdana and for MS Sans Serif, and
 * keeps each answer that differs from the asked name in a process-wide table that FontFamily
 * reads. ReadFontConfiguration writes the table and FontFamily only reads it, with no lock, so the
 * writes must end before the first lookup. Other families, and those the system has itself, come
 * back unchanged.
 */
#include "forms/fontstandins.h"

#include <QHash>
#include <QStringList>

#include <fontconfig/fontconfig.h>

#include <memory>

using namespace Qt::Literals::StringLiterals;

namespace {

QHash<QString, QString> &standIns()
{
    static QHash<QString, QString> found;
    return found;
}

// The family fontconfig ranks first for the given one, asked the way Qt asks
// when a family is missing: upright, in the user's language, with the
// system's substitutions (Verdana is a sans-serif face). Empty when nothing
// matches.
QString bestMatch(const QString &family)
{
    // The deleter frees the pattern on every return path.
    const std::unique_ptr<FcPattern, decltype(&FcPatternDestroy)> pattern(FcPatternCreate(), FcPatternDestroy);
    if (!pattern)
        return {};
    const QByteArray name = family.toUtf8();
    FcPatternAddString(pattern.get(), FC_FAMILY, reinterpret_cast<const FcChar8 *>(name.constData()));
    FcPatternAddInteger(pattern.get(), FC_SLANT, FC_SLANT_ROMAN);
    if (FcPattern *defaults = FcPatternCreate()) {
        FcDefaultSubstitute(defaults);
        FcChar8 *language = nullptr;
        // The default language comes from a pattern of its own; it is added to the main pattern
        // before defaults, which owns the string, is destroyed.
        if (FcPatternGetString(defaults, FC_LANG, 0, &language) == FcResultMatch)
            FcPatternAddString(pattern.get(), FC_LANG, language);
        FcPatternDestroy(defaults);
    }
    // Configuration substitutions first, then defaults, as fontconfig's own matching orders them.
    FcConfigSubstitute(nullptr, pattern.get(), FcMatchPattern);
    FcDefaultSubstitute(pattern.get());
    FcResult result = FcResultNoMatch;
    const std::unique_ptr<FcPattern, decltype(&FcPatternDestroy)> match(FcFontMatch(nullptr, pattern.get(), &result),
                                                                        FcPatternDestroy);
    FcChar8 *matched = nullptr;
    if (!match || FcPatternGetString(match.get(), FC_FAMILY, 0, &matched) != FcResultMatch)
        return {};
    // matched points into match, so it is converted before match is freed on return.
    return QString::fromUtf8(reinterpret_cast<const char *>(matched));
}

} // namespace

void ReadFontConfiguration()
{
    // If fontconfig cannot start, the table stays empty and FontFamily returns every name
    // unchanged.
    if (!FcInit())
        return;
    for (const QString &family : {u"Verdana"_s, u"MS Sans Serif"_s}) {
        const QString standIn = bestMatch(family);
        // Compared without case, so a system that has "verdana" maps to itself and nothing is
        // stored.
        if (!standIn.isEmpty() && standIn.compare(family, Qt::CaseInsensitive) != 0)
            standIns().insert(family, standIn);
    }
}

QString FontFamily(const QString &family)
{
    return standIns().value(family, family);
}
