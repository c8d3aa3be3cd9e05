#pragma once

#include <QColor>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

// What LibreOffice, a reader we did not write, makes of a document: every
// character with the weight, colour and font it shows it in (for the
// letters of a right-to-left script, those it gives such text), and the
// direction and alignment of its paragraph. Paragraph ends are '\n' characters.
struct ReadChar {
    QChar ch;
    bool bold = false;
    QColor color; // black where the document leaves the colour automatic
    QString family;
    bool rightToLeft = false; // the paragraph runs from right to left
    bool flushRight = false;  // the paragraph stands flush right
};

struct ReadBack {
    QString text;
    QList<ReadChar> chars;
};

// Converts every file in one LibreOffice run (each run takes seconds) and
// reads the results back, keyed by the input path. On failure returns an
// empty hash and sets error.
QHash<QString, ReadBack> ReadWithLibreOffice(const QStringList &paths, QString *error);

// Under Wine the readers (LibreOffice, and pdftotext for printed PDFs) are
// programs of the machine outside it, which a Windows program there cannot
// start: the reason to skip the reading back, or empty text where they can
// be had.
QString ReadersOutOfReach();
