#pragma once

#include <QString>

// The windows are laid out in Verdana and MS Sans Serif, which many systems
// lack. Where one is missing, Qt finds its stand-in by asking fontconfig for
// every installed font sorted by likeness, on the thread that lays out the
// first window. ReadFontConfiguration reads the font configuration and asks
// for each family's best stand-in once, on any thread: the program does it
// on a second core while Qt starts. The windows' fonts are then asked for by
// the stand-in's name, which gives the typeface Qt would have picked.

void ReadFontConfiguration();

// The family to ask for in place of the given one: its stand-in once
// ReadFontConfiguration has returned, else the family itself. Not to be
// called while ReadFontConfiguration runs (main joins its thread first).
QString FontFamily(const QString &family);
