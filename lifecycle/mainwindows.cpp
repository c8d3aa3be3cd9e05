#include "lifecycle/mainwindows.h"

#include "engine/calendar.h"
#include "exitscreen/exitscreen.h"
#include "input/personaldetailswindow.h"
#include "lifecycle/shutdown.h"
#include "report/reportwindow.h"

#include <optional>

namespace Forms {

PersonalDetailsWindow &frmMain()
{
    return Touch<PersonalDetailsWindow>([](PersonalDetailsWindow &window) {
        QObject::connect(&window, &PersonalDetailsWindow::signRequested, &GetSign);
        QObject::connect(&window, &MainForm::unloading, &MainWindowCloseRule);
    });
}

ReportWindow &frmDisplay()
{
    return Touch<ReportWindow>([](ReportWindow &window) {
        QObject::connect(&window, &ReportWindow::backRequested, &GoBack);
        QObject::connect(&window, &ReportWindow::exitRequested, &ExitFromReport);
        QObject::connect(&window, &MainForm::unloading, &MainWindowCloseRule);
    });
}

ExitScreen &frmNagScreen2()
{
    return Touch<ExitScreen>(
        [](ExitScreen &window) { QObject::connect(&window, &ExitScreen::exitRequested, &UnloadAllForms); });
}

} // namespace Forms

namespace {

// Shows the window moved to, then unloads the one left behind, whose unload
// step brings up the exit screen (the main-window close rule); that is hidden
// again, without ever reaching the screen, and the window moved to is active.
void showInPlaceOf(QWidget &shown, Forms::Kind leftBehind)
{
    shown.show();
    {
        const ExitScreenKeptOffScreen offScreen;
        Forms::Unload(leftBehind);
        HideExitScreen();
    }
    shown.activateWindow();
}

} // namespace

void GetSign()
{
    PersonalDetailsWindow &main = Forms::frmMain();
    if (!main.ValidatePersonalDetails())
        return;
    const std::optional<Sign> sign = FindSign(main.monthIndex(), main.dayIndex());
    ReportWindow &display = Forms::frmDisplay(); // a fresh window, loaded now
    if (sign) {
        // The report reads the name shown and the profile, so both come first.
        display.setSign(*sign);
        FillSignProfile(*sign);
        display.writeReport();
    }
    display.moveToReportStart();
    // The personal-details window is discarded here; nothing of it may be used below.
    showInPlaceOf(display, Forms::KindOf<PersonalDetailsWindow>());
}

void GoBack()
{
    PersonalDetailsWindow &main = Forms::frmMain(); // a fresh window, loaded now
    main.resetPersonalDetails();
    // The report window is discarded here; nothing of it may be used below.
    showInPlaceOf(main, Forms::KindOf<ReportWindow>());
}

void ExitFromReport()
{
    ShowExitScreen();
    Forms::Unload<ReportWindow>();
}

void MainWindowCloseRule()
{
    ShowExitScreen();
}

void ShowExitScreen()
{
    // While everything is being unloaded, a main window's unload step must
    // not load a fresh exit screen (the first may be gone already) that
    // would outlive the end.
    if (UnloadingAllForms())
        return;
    // Loading it makes it visible and on top; showing it again changes nothing.
    ExitScreen &exitScreen = Forms::frmNagScreen2();
    exitScreen.show();
    // Its load shows it without taking the focus; being shown by a closing
    // window, it takes it, as the last window left.
    exitScreen.activateWindow();
}

void HideExitScreen()
{
    if (ExitScreen *exitScreen = Forms::Loaded<ExitScreen>())
        exitScreen->hide();
}
