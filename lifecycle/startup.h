#pragma once

#include <QFont>
#include <QList>

class QLockFile;

// Which promotion label of the personal-details window was put in front at
// start-up (1 to 7); nothing else reads it.
extern qint16 intCoBrandRandomNumber;

// r x 6 + 1 rounded to the nearest whole number, halves to the even one.
qint16 CoBrandPick(float r);
// Brings one of frmMain's two promotion labels to the front at random.
void CoBrand_Randomize();

// The lock that keeps a second copy from running, held for the life of the
// first. Lives in the user's own runtime folder.
QLockFile &SingleCopyLock();
// Tries to take that lock now, so that StartUp finds it taken. Safe on any
// thread, also before the application object exists (once the main thread
// has made itself known to Qt, and the application's name is set: it names
// the folder when there is no runtime folder). StartUp tries again itself
// when this did not take the lock.
void TakeSingleCopyLock();

// The fonts of the windows Get sign brings up (the report window, and the
// exit screen it loads on the way), which start-up loads ahead.
QList<QFont> FontsOfGetSign();

// The start-up sequence. False when the program is not to go on (a second
// copy, which has told the user and ended).
bool StartUp();
