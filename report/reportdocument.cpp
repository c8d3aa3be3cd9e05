#include "report/reportdocument.h"

#include <QCoreApplication>

using namespace Qt::Literals::StringLiterals;

namespace ReportStyle {
QFont BaseFont()
{
    QFont font;
    // DejaVu Sans stands in where the system lacks Verdana, as in the
    // windows (FormFont); a saved report names Verdana alone.
    font.setFamilies({u"Verdana"_s, u"DejaVu Sans"_s});
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(9.75);
    return font;
}
} // namespace ReportStyle

QList<ReportRun> ComposeReport(const SignProfile &profile, const QString &displayName)
{
    const QString sectionEnd = ReportStyle::LineBreak.repeated(2);
    // The headings in the language in use (context "Report").
    const struct {
        const char *heading;
        const QString &value;
    } sections[] = {
        {QT_TRANSLATE_NOOP("Report", "Your Egyptian Astrology Sign is :-"), displayName},
        {QT_TRANSLATE_NOOP("Report", "Ruling Deity :-"), profile.RulingDeity},
        {QT_TRANSLATE_NOOP("Report", "Appearance :-"), profile.Appearance},
        {QT_TRANSLATE_NOOP("Report", "Sacred Animal :-"), profile.SacredAnimal},
        {QT_TRANSLATE_NOOP("Report", "Keywords :-"), profile.Keywords},
        {QT_TRANSLATE_NOOP("Report", "Compatible Signs :-"), profile.CompatibleSigns},
        {QT_TRANSLATE_NOOP("Report", "Lucky Color for Male :-"), profile.LuckyColorMale},
        {QT_TRANSLATE_NOOP("Report", "Lucky Color for Female :-"), profile.LuckyColorFemale},
        {QT_TRANSLATE_NOOP("Report", "Polarity :-"), profile.Polarity},
        {QT_TRANSLATE_NOOP("Report", "Role :-"), profile.Role},
        {QT_TRANSLATE_NOOP("Report", "Corresponding Zodiac Sign :-"), profile.ZodiacSign},
        {QT_TRANSLATE_NOOP("Report", "Description of God/ Goddess :-"), profile.DeityDescription},
        {QT_TRANSLATE_NOOP("Report", "Characteristics of people under this Sign :-"), profile.Characteristics},
    };

    QList<ReportRun> runs;
    runs.reserve(2 * std::size(sections));
    for (const auto &section : sections) {
        const bool last = &section == &sections[std::size(sections) - 1];
        runs.append({QCoreApplication::translate("Report", section.heading), true, ReportStyle::HeadingColor});
        // The report ends with one line break; every other section with a blank line.
        runs.append({section.value + (last ? ReportStyle::LineBreak : sectionEnd), false, ReportStyle::ValueColor});
    }
    return runs;
}
