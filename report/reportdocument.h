#pragma once

#include "engine/sign.h"

#include <QColor>
#include <QFont>
#include <QList>
#include <QString>

// One styled piece of the report: text (which may hold CR LF line breaks)
// with its weight and colour. Every run uses the report's base font.
struct ReportRun {
    QString Text;
    bool Bold = false;
    QColor Color;

    bool operator==(const ReportRun &) const = default;
};

namespace ReportStyle {
using namespace Qt::Literals::StringLiterals;
inline constexpr QColor HeadingColor{128, 0, 0};
inline constexpr QColor ValueColor{0, 0, 0};
inline const QString LineBreak = u"\r\n"_s;
// The base font of the report box and of the saved and printed report.
QFont BaseFont();
} // namespace ReportStyle

// The report of a sign as its 26 runs: for each of the thirteen sections a
// bold dark-red heading, then the value in regular black followed by its
// line breaks. displayName is the caption the report window shows.
QList<ReportRun> ComposeReport(const SignProfile &profile, const QString &displayName);
