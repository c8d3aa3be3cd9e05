#pragma once

#include <QString>

class RichTextBox;

// Writes the report of CurrentSignProfile into an empty report box, run by
// run at the insertion point, and switches on the box's link detection.
// displayName is the caption the report window shows for the sign.
void WriteReport(RichTextBox &box, const QString &displayName);
