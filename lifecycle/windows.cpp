/*
 * Each accessor returns the window of its kind through touch. For the main and report windows,
 * touch also takes a lambda that wires their requests to the navigation sequences and their
 * unloading to MainWindowCloseRule.
 */
#include "lifecycle/windows.h"

#include "input/frmmain.h"
#include "lifecycle/frmnagscreen2.h"
#include "lifecycle/navigation.h"
#include "lifecycle/shutdown.h"
#include "report/frmdisplay.h"

namespace Forms {

FrmMain &frmMain()
{
    return touch<FrmMain>(FormKind::Main, [](FrmMain &window) {
        QObject::connect(&window, &FrmMain::signRequested, &GetSign);
        QObject::connect(&window, &MainForm::unloading, &MainWindowCloseRule);
    });
}

FrmDisplay &frmDisplay()
{
    return touch<FrmDisplay>(FormKind::Display, [](FrmDisplay &window) {
        QObject::connect(&window, &FrmDisplay::backRequested, &GoBack);
        QObject::connect(&window, &FrmDisplay::exitRequested, &ExitFromReport);
        QObject::connect(&window, &MainForm::unloading, &MainWindowCloseRule);
    });
}

FrmNagScreen2 &frmNagScreen2()
{
    // The exit screen gets no connections here.
    return touch<FrmNagScreen2>(FormKind::NagScreen);
}

} // namespace Forms
