#pragma once

#include <QStringList>

class QWidget;
class FakeDesktop;

// Unloads every window of the program (the exit screen last, which ends
// the "process" on the fake desktop), deletes them, and clears the fake's
// records, so that the next test starts as the program does.
void UnloadEverything(FakeDesktop &desktop);

// Every label, button, check box and group-box caption under window whose
// text does not show whole in the room it has on screen, measured with its
// own font (see textfit.h), described for a failure message.
QStringList ClippedTexts(QWidget *window);

// Rows "element" (a link label or menu entry of a main window) and "page"
// (the page key it opens) for a data-driven test.
void AddPageLinkRows();
