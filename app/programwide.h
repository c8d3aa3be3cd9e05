#pragma once

// What holds for the whole program, set once the application object is
// made and before any window: the name its folders go by, its style, icon
// and desktop entry, how it ends, where its menu bars go, and its picture
// cache.
void SetProgramWideSettings();
