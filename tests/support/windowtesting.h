#pragma once

#include <QStringList>

class QWidget;
class FakeDesktop;

// Unloads every window of the program (the exit screen last, which ends
// the "process" on the fake desktop), deletes them, and clears the fake's
// records, so that the next test starts as the program does.
void UnloadEverything(FakeDesktop &desktop);

// Every label, button, check box and group-box caption under window whose
// text does not fit the room it has on screen, measured with its own font:
// "objectName: text (needs WxH, has WxH)". Word-wrapped labels are measured
// wrapped; the part of a widget outside its parent does not count as room.
QStringList ClippedTexts(QWidget *window);

// Rows "element" (a link label or menu entry of a main window) and "page"
// (the page key it opens) for a data-driven test.
void AddPageLinkRows();
