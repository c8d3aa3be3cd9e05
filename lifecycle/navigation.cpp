#include "lifecycle/navigation.h"

#include "engine/calendar.h"
#include "input/frmmain.h"
#include "lifecycle/frmnagscreen2.h"
#include "lifecycle/shutdown.h"
#include "lifecycle/windows.h"
#include "report/frmdisplay.h"

#include <optional>

namespace {

// Shows the window moved to, then unloads the one left behind, whose unload
// step brings up the exit screen (the main-window close rule); that is hidden
// again, without ever reaching the screen, and the window moved to is active.
void showInPlaceOf(QWidget &shown, FormKind leftBehind)
{
    shown.show();
    {
        const ExitScreenKeptOffScreen offScreen;
        Forms::unload(leftBehind);
        HideExitScreen();
    }
    shown.activateWindow();
}

} // namespace

void GetSign()
{
    FrmMain &main = Forms::frmMain();
    if (!main.ValidatePersonalDetails())
        return;
    const std::optional<Sign> sign = FindSign(main.monthIndex(), main.dayIndex());
    FrmDisplay &display = Forms::frmDisplay(); // a fresh window, loaded now
    if (sign) {
        // The report reads the name shown and the profile, so both come first.
        display.setSign(*sign);
        FillSignProfile(*sign);
        display.writeReport();
    }
    display.moveToReportStart();
    // The personal-details window is discarded here; nothing of it may be used below.
    showInPlaceOf(display, FormKind::Main);
}

void GoBack()
{
    FrmMain &main = Forms::frmMain(); // a fresh window, loaded now
    main.resetPersonalDetails();
    // The report window is discarded here; nothing of it may be used below.
    showInPlaceOf(main, FormKind::Display);
}

void ExitFromReport()
{
    ShowExitScreen();
    Forms::unload(FormKind::Display);
}
