#pragma once

#include <QList>
#include <QString>

class QWidget;

// Every window of the program, with how to bring it up as a person mostly
// sees it. What looks at every window (the tests of its texts in each
// language and of its colours on each desktop, the window pictures) walks
// this list; tst_lifecycle fails on a window the program shows that is not
// in it.
struct ProgramWindow {
    QString name; // the window's objectName
    // Loads the window when it is not loaded, puts it in its typical state
    // and shows it (About modeless here).
    QWidget &(*bringUp)();
};

QList<ProgramWindow> ProgramWindows();
