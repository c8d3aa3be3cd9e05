#pragma once

#include <QList>

class QWidget;
class FrmMain;
class FrmDisplay;
class FrmAbout;
class FrmNagScreen2;

enum class FormKind { Main, Display, About, NagScreen };

// What a window does when it is loaded and unloaded.
class FormHooks {
public:
    virtual ~FormHooks() = default;
    virtual void formLoad() {}
    virtual void formUnload() {}
};

// The program's windows. Each kind exists at most once. Touching a window
// that is not loaded (through the accessors below) creates it and runs its
// load step; unloading runs its unload step, hides it and discards it, so
// the next touch gives a fresh one.
namespace Forms {

FrmMain &frmMain();
FrmDisplay &frmDisplay();
FrmAbout &frmAbout();
FrmNagScreen2 &frmNagScreen2();

bool isLoaded(FormKind kind);
// The loaded window of a kind, or null; never loads one.
QWidget *loaded(FormKind kind);
// The loaded windows, oldest first.
QList<FormKind> loadedKinds();
// Runs the unload step and discards the window; a window already being
// unloaded is not unloaded again.
void unload(FormKind kind);
// Called by a window's close event: closing a window unloads it.
void closedByUser(FormKind kind);

} // namespace Forms
