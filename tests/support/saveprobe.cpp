// Saves a report the way the program saves it, for tests that watch a save
// from outside the process, save as another user, or end a save half way:
//   saveprobe PATH MEGABYTES
// The report holds about MEGABYTES of text: a long one takes long enough
// to be watched. Says "saved", or why it could not, and ends with 0 or 1.
#include "report/rtfwriter.h"

#include <QFile>
#include <QGuiApplication>
#include <QTextCursor>
#include <QTextDocument>

#include <csignal>
#include <cstdio>

using namespace Qt::Literals::StringLiterals;

int main(int argc, char *argv[])
{
    if (argc != 3)
        return 2;
    // As a program started from a desktop has them, whatever the test runner
    // ignores.
    for (const int number : {SIGTERM, SIGINT, SIGHUP})
        std::signal(number, SIG_DFL);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    const QGuiApplication application(argc, argv);

    QTextDocument document;
    const QString paragraph = u"The ankh, the was sceptre and the djed pillar. "_s.repeated(21) + u'\n';
    QTextCursor(&document).insertText(paragraph.repeated(QByteArray(argv[2]).toLongLong() * 1000));
    const SaveResult saved = SaveRtfFile(document, QFile::decodeName(argv[1]));
    std::puts(saved.ok ? "saved" : qPrintable(saved.error));
    return saved.ok ? 0 : 1;
}
