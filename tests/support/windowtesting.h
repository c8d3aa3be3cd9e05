#pragma once

#include <QStringList>

class QWidget;
class FakeDesktop;

// Unloads every window of the program (unloading the exit screen ends the
// "process" on the fake desktop), deletes them, and clears the fake's
// records, so that the next test starts as the program does.
void UnloadEverything(FakeDesktop &desktop);

// The names of the loaded windows, oldest first.
QStringList LoadedWindows();

// Every label, button, check box and group-box caption under window whose
// text does not show whole in the room it has on screen, measured with its
// own font (see textfit.h), described for a failure message.
QStringList ClippedTexts(QWidget *window);

// Rows "element" (a link label or menu entry of a main window), "page" (the
// page key it opens) and "doubleClick" (whether a link label is
// double-clicked instead of clicked twice) for a data-driven test.
void AddPageLinkRows();

// A double-click as the windowing system delivers it to a widget: a press
// and release, then a double-click event and its release.
void DoubleClick(QWidget *widget);

// Uses a page link of a window as a row of AddPageLinkRows says: a link
// label clicked twice or double-clicked, a menu entry chosen twice.
void UsePageLink(QWidget *window, const QString &element, bool doubleClick);
// The address of the maker's page with the given key.
QString PageLinkAddress(const QString &page);
