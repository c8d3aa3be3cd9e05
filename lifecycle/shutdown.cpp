#include "lifecycle/shutdown.h"

#include "lifecycle/desktop.h"
#include "lifecycle/forms.h"
#include "lifecycle/frmnagscreen2.h"

void MainWindowCloseRule()
{
    ShowExitScreen();
}

void ShowExitScreen()
{
    // Loading it makes it visible and on top; showing it again changes nothing.
    FrmNagScreen2 &exitScreen = Forms::frmNagScreen2();
    exitScreen.show();
}

void HideExitScreen()
{
    if (QWidget *exitScreen = Forms::loaded(FormKind::NagScreen))
        exitScreen->hide();
}

void UnloadAllForms()
{
    static bool running = false;
    if (running)
        return; // reached again from an unload step: the first call ends the process
    running = true;
    for (const FormKind kind : Forms::loadedKinds())
        Forms::unload(kind);
    Desktop::current().endProcess(0);
    // Only a test's desktop comes back here.
    running = false;
}
