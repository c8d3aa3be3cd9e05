#include "lifecycle/navigation.h"

#include "engine/calendar.h"
#include "input/frmmain.h"
#include "lifecycle/frmnagscreen2.h"
#include "lifecycle/shutdown.h"
#include "lifecycle/windows.h"
#include "report/frmdisplay.h"

#include <optional>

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
    display.show();
    {
        const ExitScreenKeptOffScreen offScreen;
        // The personal-details window is discarded here; nothing of it may be used below.
        Forms::unload(FormKind::Main);
        HideExitScreen();
    }
    display.activateWindow();
}

void GoBack()
{
    FrmMain &main = Forms::frmMain(); // a fresh window, loaded now
    main.resetPersonalDetails();
    main.show();
    {
        const ExitScreenKeptOffScreen offScreen;
        // The report window is discarded here; nothing of it may be used below.
        Forms::unload(FormKind::Display);
        HideExitScreen();
    }
    main.activateWindow();
}

void ExitFromReport()
{
    ShowExitScreen();
    Forms::unload(FormKind::Display);
}
