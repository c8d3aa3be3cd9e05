#include "report/reportdocument.h"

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
    const struct {
        QString heading;
        const QString &value;
    } sections[] = {
        {u"Your Egyptian Astrology Sign is :-"_s, displayName},
        {u"Ruling Deity :-"_s, profile.RulingDeity},
        {u"Appearance :-"_s, profile.Appearance},
        {u"Sacred Animal :-"_s, profile.SacredAnimal},
        {u"Keywords :-"_s, profile.Keywords},
        {u"Compatible Signs :-"_s, profile.CompatibleSigns},
        {u"Lucky Color for Male :-"_s, profile.LuckyColorMale},
        {u"Lucky Color for Female :-"_s, profile.LuckyColorFemale},
        {u"Polarity :-"_s, profile.Polarity},
        {u"Role :-"_s, profile.Role},
        {u"Corresponding Zodiac Sign :-"_s, profile.ZodiacSign},
        {u"Description of God/ Goddess :-"_s, profile.DeityDescription},
        {u"Characteristics of people under this Sign :-"_s, profile.Characteristics},
    };

    QList<ReportRun> runs;
    runs.reserve(2 * std::size(sections));
    for (const auto &section : sections) {
        const bool last = &section == &sections[std::size(sections) - 1];
        runs.append({section.heading, true, ReportStyle::HeadingColor});
        // The report ends with one line break; every other section with a blank line.
        runs.append({section.value + (last ? ReportStyle::LineBreak : sectionEnd), false, ReportStyle::ValueColor});
    }
    return runs;
}

QString ReportText(const QList<ReportRun> &runs)
{
    QString text;
    for (const ReportRun &run : runs)
        text += run.Text;
    return text;
}
