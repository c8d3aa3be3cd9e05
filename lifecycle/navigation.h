#pragma once

// The moves between the program's two main windows. Each ends with only
// the window moved to visible: the unload of the window left behind brings
// up the exit screen (the main-window close rule), which is hidden again.

// The Get-sign sequence: from the personal details to the report of their sign.
void GetSign();
// Back: from the report to a fresh personal-details window.
void GoBack();
// File > Exit of the report window: the exit screen, then the report
// window unloads.
void ExitFromReport();
