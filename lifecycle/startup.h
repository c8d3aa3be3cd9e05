#pragma once

#include <QString>

// Which promotion label of the personal-details window was put in front at
// start-up (1 to 7); nothing else reads it.
extern qint16 intCoBrandRandomNumber;

// r x 6 + 1 rounded to the nearest whole number, halves to the even one.
qint16 CoBrandPick(float r);
// Brings one of frmMain's two promotion labels to the front at random.
void CoBrand_Randomize();

// The start-up sequence. False when the program is not to go on (a second
// copy, which has told the user and ended).
bool StartUp();
