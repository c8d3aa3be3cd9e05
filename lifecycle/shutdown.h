#pragma once

// The end of the program.

// Unloads every loaded window once, then ends the process. Reached again
// from a window's unload step while it runs, it does nothing more.
void UnloadAllForms();
// True while UnloadAllForms runs.
bool UnloadingAllForms();
