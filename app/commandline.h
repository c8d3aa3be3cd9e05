#pragma once

#include <QStringList>

// The command line, as a Linux program's: --help and --version are answered
// without a display; Qt's own options (-platform, -style, -display...) are
// Qt's; anything else is told with the usage, also where there is no display.

// Opens the null device on standard input, output or error where the
// program was started with one of them closed (as some launchers do): the
// first files and connections the program opens would otherwise take their
// place, and what Qt prints would land in them.
void OpenStandardStreams();

// What can be answered before the application object is made: --help or
// --version (printed, status 0, or 1 when the output cannot be written),
// and a scale factor (QT_SCALE_FACTOR) the windows cannot be drawn at, told
// in one line with status 1 (a fault in the command line is told first).
// -1 when the program is to go on.
int AnswerBeforeStart(int argc, char *argv[]);

// Checks what is left of the command line once the application object has
// taken its own options. 0 when nothing is left; otherwise the fault and the
// usage are printed and the status to end with is returned.
int CheckRemainingOptions();

// While it lives, the application object's making is watched: if Qt finds
// no display it can use, the program tells a fault in its command line if
// there is one, else that there is no display, in one line, and ends with
// status 2 or 1 instead of Qt's abort. What Qt says meanwhile is held back
// and passed on once the application object is made.
class DisplayGuard {
public:
    DisplayGuard(int argc, char *argv[]);
    ~DisplayGuard();
    DisplayGuard(const DisplayGuard &) = delete;
    DisplayGuard &operator=(const DisplayGuard &) = delete;
};
