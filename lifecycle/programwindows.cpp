/*
 * Lists each program window under its objectName, with a function that loads it through the Forms
 * accessors, puts it in a typical state and shows it. ProgramWindows returns the four entries in
 * the order personal details, report, exit screen, About.
 */
#include "lifecycle/programwindows.h"

#include "engine/calendar.h"
#include "engine/sign.h"
#include "exitscreen/exitscreen.h"
#include "forms/aboutwindow.h"
#include "input/personaldetailswindow.h"
#include "lifecycle/mainwindows.h"
#include "report/reportwindow.h"

using namespace Qt::Literals::StringLiterals;

namespace {

QWidget &personalDetails()
{
    PersonalDetailsWindow &window = Forms::frmMain();
    window.show();
    return window;
}

// The report a person gets who types a name and keeps the date the window
// starts with (1 January).
QWidget &report()
{
    ReportWindow &window = Forms::frmDisplay();
    // FindSign(0, 0) gives the sign for the month and day indexes of 1 January; if it finds none,
    // the report falls back to TheNile so it is still filled.
    const Sign sign = FindSign(0, 0).value_or(Sign::TheNile);
    window.setSign(sign);
    // The profile is filled before writeReport, which reads it.
    FillSignProfile(sign);
    window.writeReport();
    window.moveToReportStart();
    window.show();
    return window;
}

QWidget &exitScreen()
{
    ExitScreen &window = Forms::frmNagScreen2();
    window.show();
    return window;
}

QWidget &about()
{
    AboutWindow &window = Forms::frmAbout();
    window.show();
    return window;
}

} // namespace

QList<ProgramWindow> ProgramWindows()
{
    return {
        {u"frmMain"_s, &personalDetails},
        {u"frmDisplay"_s, &report},
        {u"frmNagScreen2"_s, &exitScreen},
        {u"frmAbout"_s, &about},
    };
}
