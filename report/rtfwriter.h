#pragma once

#include <QByteArray>
#include <QString>

class QTextDocument;

// Writes a rich text document as Rich Text Format: text, paragraph breaks,
// font, size, bold, italic, underline and colour of every fragment. Every
// character outside printable ASCII is written as a \uN escape, so any text
// the document holds reads back unchanged.
QByteArray RtfFromDocument(const QTextDocument &document);

struct SaveResult {
    bool ok = false;
    QString error; // the reason, when !ok
};

// Writes the document as RTF to path. The file is replaced only once it has
// been written whole: a failure leaves an existing file as it was.
SaveResult SaveRtfFile(const QTextDocument &document, const QString &path);
