#include "report/reportdocument.h"

namespace ReportStyle {
QFont BaseFont()
{
    QFont font(QStringLiteral("Verdana"));
    font.setPointSizeF(9.75);
    return font;
}
} // namespace ReportStyle

QList<ReportRun> ComposeReport(const SignProfile &profile, const QString &displayName)
{
    const QString sectionEnd = QString::fromUtf16(ReportStyle::LineBreak).repeated(2);
    const struct {
        const char16_t *heading;
        const QString &value;
    } sections[] = {
        {u"Your Egyptian Astrology Sign is :-", displayName},
        {u"Ruling Deity :-", profile.RulingDeity},
        {u"Appearance :-", profile.Appearance},
        {u"Sacred Animal :-", profile.SacredAnimal},
        {u"Keywords :-", profile.Keywords},
        {u"Compatible Signs :-", profile.CompatibleSigns},
        {u"Lucky Color for Male :-", profile.LuckyColorMale},
        {u"Lucky Color for Female :-", profile.LuckyColorFemale},
        {u"Polarity :-", profile.Polarity},
        {u"Role :-", profile.Role},
        {u"Corresponding Zodiac Sign :-", profile.ZodiacSign},
        {u"Description of God/ Goddess :-", profile.DeityDescription},
        {u"Characteristics of people under this Sign :-", profile.Characteristics},
    };

    QList<ReportRun> runs;
    runs.reserve(2 * std::size(sections));
    for (const auto &section : sections) {
        const bool last = &section == &sections[std::size(sections) - 1];
        runs.append({QString::fromUtf16(section.heading), true, ReportStyle::HeadingColor});
        // The report ends with one line break; every other section with a blank line.
        runs.append({section.value + (last ? QString::fromUtf16(ReportStyle::LineBreak) : sectionEnd), false,
                     ReportStyle::ValueColor});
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
