#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

// What unrtf, a second reader we did not write, makes of an RTF file in its
// HTML rendering: the text, paragraph ends as '\n', and for each character
// whether its paragraph stands flush right.
struct UnrtfRead {
    QString text;
    QList<bool> flushRight;
    QString error; // unrtf could not be run; the rest is empty then
};

enum class UnrtfSees {
    Everything,
    // What a reader that does not know \uN shows: the file with every \uN
    // taken out, so that only the character written after each is left.
    FallbacksOnly,
};

UnrtfRead ReadWithUnrtf(const QString &path, UnrtfSees sees = UnrtfSees::Everything);

// unrtf's plain text of the file, as it writes it: it skips \uN and shows
// what follows, one byte per character (its code point's low byte). On
// failure returns empty text and sets error.
QByteArray UnrtfPlainText(const QString &path, QString *error);
