#include "content/brand.h"
#include "content/project.h"
#include "desktop/desktop.h"
#include "forms/formkit.h"
#include "lifecycle/startup.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(Brand::ApplicationTitle);
    QApplication::setWindowIcon(ProgramIcon());
    QApplication::setDesktopFileName(Project::ApplicationId);
    // The program ends through its exit screen, not when a window closes.
    QApplication::setQuitOnLastWindowClosed(false);

    QtDesktop desktop;
    Desktop::install(&desktop);
    if (!StartUp() || desktop.ended())
        return desktop.exitCode();
    return QApplication::exec();
}
