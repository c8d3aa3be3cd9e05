#pragma once

// How the program's windows come and go at the end.

// The unload step of both main windows: brings up the exit screen.
void MainWindowCloseRule();
// Shows the exit screen, modeless and on top, loading it first if needed;
// does nothing while UnloadAllForms runs.
void ShowExitScreen();
// Hides the exit screen if it is loaded; never loads it.
void HideExitScreen();
// Unloads every loaded window once, then ends the process.
void UnloadAllForms();
