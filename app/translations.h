#pragma once

#include <QLocale>

// The program speaks the desktop's language where it has a translation for
// it (on Linux the first of LANGUAGE, LC_ALL, LC_MESSAGES and LANG that is
// set; on Windows the user's display language), else English, the language
// its texts are written in. The translations are compiled in; Qt's own (the
// file and print dialogs, the command line's usage) come from Qt's
// translations of the same language. A right-to-left language lays the
// windows out from the right.

// Speaks the first of the desktop's languages that the program knows:
// English, or a translation. Needs the application object.
void UseDesktopLanguage();
// Speaks the given language where there is a translation for it, else
// English; what was in use before is put aside.
void UseLanguage(const QLocale &locale);
