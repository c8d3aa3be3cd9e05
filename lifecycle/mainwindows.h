#pragma once

#include "forms/registry.h"

class PersonalDetailsWindow;
class ReportWindow;
class ExitScreen;

// The program's main windows and its exit screen, each loaded when first
// touched and connected to the moves between them.
namespace Forms {

PersonalDetailsWindow &frmMain();
ReportWindow &frmDisplay();
ExitScreen &frmNagScreen2();

} // namespace Forms

// The Get-sign sequence: checks the personal details, finds the sign, fills
// a fresh report window with it and puts that window in place of the
// personal-details window.
void GetSign();
// Back from the report: a fresh personal-details window in its initial
// state takes the report window's place.
void GoBack();
// File > Exit of the report window: the exit screen, then the window goes.
void ExitFromReport();

// The unload step of both main windows: brings up the exit screen.
void MainWindowCloseRule();
// Shows the exit screen, modeless and on top, loading it first if needed;
// does nothing while UnloadAllForms runs.
void ShowExitScreen();
// Hides the exit screen if it is loaded; never loads it.
void HideExitScreen();
