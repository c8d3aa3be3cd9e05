/*
 * Fills a report box with the current sign profile's composed report, one run at a time.
 */
#include "report/writereport.h"

#include "engine/sign.h"
#include "report/reportdocument.h"
#include "report/richtextbox.h"

void WriteReport(RichTextBox &box, const QString &displayName)
{
    box.EnableLinkDetection();
    for (const ReportRun &run : ComposeReport(CurrentSignProfile(), displayName)) {
        // Each run's formatting is set before its text goes in.
        box.SetSelBold(run.Bold);
        box.SetSelColor(run.Color);
        box.SetSelText(run.Text);
    }
}
