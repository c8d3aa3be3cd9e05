#pragma once

// What holds for the whole program, set once the application object is
// made and before any window: the name its folders go by, its style, icon
// and desktop entry, how it ends, where its menu bars go, its picture
// cache, and that Qt's dialogs keep what they remember for the session alone.
void SetProgramWideSettings();
