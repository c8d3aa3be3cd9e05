#pragma once

#include <QString>

class CopyLock;

// Which promotion label of the personal-details window was put in front at
// start-up (1 to 7); nothing else reads it.
extern qint16 intCoBrandRandomNumber;

// r x 6 + 1 rounded to the nearest whole number, halves to the even one.
qint16 CoBrandPick(float r);
// Brings one of frmMain's two promotion labels to the front at random.
void CoBrand_Randomize();

// Where the single-copy lock goes: the user's own runtime folder, or the
// application's data folder when there is none. On Windows, where the lock
// is a mutex of the user's session, the name it has there: the application
// id.
QString SingleCopyLockPath();
// The lock that keeps a second copy from running, held for the life of the
// first.
CopyLock &SingleCopyLock();

// The start-up sequence. False when the program is not to go on (a second
// copy, which has told the user and ended).
bool StartUp();
