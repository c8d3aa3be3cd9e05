#include "lifecycle/shutdown.h"

#include "desktop/desktop.h"
#include "lifecycle/frmnagscreen2.h"
#include "lifecycle/windows.h"

void MainWindowCloseRule()
{
    ShowExitScreen();
}

namespace {
// True while UnloadAllForms runs.
bool endingAll = false;
} // namespace

void ShowExitScreen()
{
    // While everything is being unloaded, a main window's unload step must
    // not load a fresh exit screen (the first may be gone already) that
    // would outlive the end.
    if (endingAll)
        return;
    // Loading it makes it visible and on top; showing it again changes nothing.
    FrmNagScreen2 &exitScreen = Forms::frmNagScreen2();
    exitScreen.show();
    // Its load shows it without taking the focus; being shown by a closing
    // window, it takes it, as the last window left.
    exitScreen.activateWindow();
}

void HideExitScreen()
{
    if (QWidget *exitScreen = Forms::loaded(FormKind::NagScreen))
        exitScreen->hide();
}

void UnloadAllForms()
{
    if (endingAll)
        return; // reached again from an unload step: the first call ends the process
    endingAll = true;
    for (const FormKind kind : Forms::loadedKinds())
        Forms::unload(kind);
    Desktop::current().endProcess(0);
    // Only a test's desktop comes back here.
    endingAll = false;
}
