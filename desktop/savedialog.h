#pragma once

#include "desktop/desktop.h"

// Asks for the path to save to, through the desktop's save dialog, and
// keeps asking until the user gives a path that can be written, or
// cancels (empty text). A name typed without an extension gets the
// dialog's default suffix. Whichever dialog the desktop provides (its own
// may not know the suffix), the user is asked before an existing file is
// replaced; a folder that does not exist, a read-only file and a
// write-protected folder are refused with a message, and "No" or a refusal
// returns to the dialog with the name as typed.
QString ChooseSavePath(QWidget *parent, Desktop::SaveDialog dialog);
