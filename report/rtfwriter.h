#pragma once

#include <QByteArray>
#include <QString>

class QTextDocument;

// Writes a rich text document as Rich Text Format: text, paragraph breaks,
// font, size, bold, italic, underline and colour of every fragment;
// right-to-left paragraphs flush right. Every character outside printable
// ASCII is written as a \uN escape, so any text the document holds reads
// back unchanged, followed by what readers without \uN show instead: the
// character in the run's code page (1252, or 1256 for Arabic runs), or a
// stand-in.
QByteArray RtfFromDocument(const QTextDocument &document);

struct SaveResult {
    bool ok = false;
    QString error; // the reason, when !ok
};

// Writes the document as RTF to path. The file is replaced only once it has
// been written whole: a failure leaves an existing file as it was.
SaveResult SaveRtfFile(const QTextDocument &document, const QString &path);
