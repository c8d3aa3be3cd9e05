#pragma once

// The command line, as a Linux program's: --help and --version are answered
// without a display; Qt's own options (-platform, -style, -display...) are
// Qt's; anything else is told with the usage.

// Answers --help or --version (printed, status 0) when the command line asks
// for either, before anything else is done. -1 when it does not.
int AnswerInformationOptions(int argc, char *argv[]);

// Checks what is left of the command line once the application object has
// taken its own options. 0 when nothing is left; otherwise the fault and the
// usage are printed and the status to end with is returned.
int CheckRemainingOptions();

// While it lives, the application object's making is watched: if Qt finds
// no display it can use, the program says so in one line and ends with
// status 1, instead of Qt's abort. What Qt says meanwhile is held back and
// passed on once the application object is made.
class DisplayGuard {
public:
    DisplayGuard();
    ~DisplayGuard();
    DisplayGuard(const DisplayGuard &) = delete;
    DisplayGuard &operator=(const DisplayGuard &) = delete;
};
