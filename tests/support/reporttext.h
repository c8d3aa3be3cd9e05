#pragma once

#include "report/reportdocument.h"

#include <QList>
#include <QString>

// The runs' text joined, as the report box holds it (CR LF kept).
inline QString ReportText(const QList<ReportRun> &runs)
{
    QString text;
    for (const ReportRun &run : runs)
        text += run.Text;
    return text;
}
