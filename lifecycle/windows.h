#pragma once

#include "forms/registry.h"

class FrmMain;
class FrmDisplay;
class FrmNagScreen2;

// The program's main windows and its exit screen, loaded when first touched
// and connected to the sequences that move between them.
namespace Forms {

FrmMain &frmMain();
FrmDisplay &frmDisplay();
FrmNagScreen2 &frmNagScreen2();

} // namespace Forms
