#pragma once

#include <QFont>
#include <QList>

#include <thread>

class CopyLock;

// Which promotion label of the personal-details window was put in front at
// start-up (1 to 7); nothing else reads it.
extern qint16 intCoBrandRandomNumber;

// r x 6 + 1 rounded to the nearest whole number, halves to the even one.
qint16 CoBrandPick(float r);
// Brings one of frmMain's two promotion labels to the front at random.
void CoBrand_Randomize();

// The lock that keeps a second copy from running, held for the life of the
// first. Lives in the user's own runtime folder.
CopyLock &SingleCopyLock();

// Runs the work on a thread of its own, or here and now when no thread can
// be started.
std::jthread OnAnotherThread(void (*work)());

// The work start-up does while Qt starts, so that the first window need not
// wait for it: reads the font configuration. Before
// the application object exists, only on the thread StartAheadOfQt starts;
// StartUp only once that thread is joined.
void WorkAheadOfQt();

// What the program does before its application object exists: makes this
// thread known to Qt as its main one, names the application, and starts the
// work on another thread. The caller joins that thread once the application
// object is made, before StartUp.
std::jthread StartAheadOfQt(void (*work)() = WorkAheadOfQt);

// The fonts of the windows Get sign brings up (the report window, and the
// exit screen it loads on the way), which start-up loads ahead.
QList<QFont> FontsOfGetSign();

// The start-up sequence. False when the program is not to go on (a second
// copy, which has told the user and ended).
bool StartUp();
