/*
 * Answers what needs no display, makes the application object under a DisplayGuard, checks the
 * rest of the command line, applies program-wide settings and starts up.
 */
#include "app/commandline.h"
#include "app/programwide.h"
#include "app/translations.h"
#include "desktop/desktop.h"
#include "lifecycle/startup.h"

#include <QApplication>

#include <optional>

int main(int argc, char *argv[])
{
    OpenStandardStreams();
    if (const int status = AnswerBeforeStart(argc, argv); status >= 0)
        return status;
    std::optional<DisplayGuard> noDisplay(std::in_place, argc, argv);
    QApplication app(argc, argv);
    // Ending the guard restores Qt's message handler and passes on the held messages.
    noDisplay.reset();
    UseDesktopLanguage();
    if (const int status = CheckRemainingOptions(); status != 0)
        return status;

    SetProgramWideSettings();

    QtDesktop desktop;
    Desktop::install(&desktop);
    if (!StartUp() || desktop.ended())
        return desktop.exitCode();
    return QApplication::exec();
}
