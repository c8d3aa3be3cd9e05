#include "app/commandline.h"

#include "content/brand.h"
#include "content/project.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QList>

#include <cstdio>
#include <cstdlib>

#ifdef Q_OS_WIN
#include <windows.h>
#endif

using namespace Qt::Literals::StringLiterals;

namespace {

void describe(QCommandLineParser &parser)
{
    parser.setApplicationDescription(u"Finds your sign in Egyptian astrology. Qt's standard options "
                                     u"(for example -platform wayland) are accepted as well."_s);
    parser.addHelpOption();
    parser.addVersionOption();
}

struct HeldMessage {
    QtMsgType type;
    const char *category; // Qt's categories are names that live as long as the program
    QString text;
};

QtMessageHandler passOn = nullptr;
QList<HeldMessage> *held = nullptr;

void holdOrEnd(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    if (type == QtFatalMsg) {
        // Qt found no platform it could start: no display, or none it can
        // reach. Its own message would suggest reinstalling the program.
        std::fputs("kemaris: no graphical display was found\n", stderr);
        std::_Exit(1);
    }
    held->append({type, context.category, text});
}

// Tells a fault in the command line on standard error. A windowed program
// started on Windows from a shortcut or a console has nowhere to print
// unless its output is redirected; there it shows the text in a message
// box, as Qt does with --help and --version.
void tellFault(const QString &text)
{
#ifdef Q_OS_WIN
    STARTUPINFOW startup = {};
    startup.cb = sizeof startup;
    GetStartupInfoW(&startup);
    if (!GetConsoleWindow() && !(startup.dwFlags & STARTF_USESTDHANDLES)) {
        MessageBoxW(nullptr, reinterpret_cast<const wchar_t *>(text.utf16()),
                    reinterpret_cast<const wchar_t *>(Brand::ApplicationTitle.utf16()),
                    MB_OK | MB_ICONERROR | MB_TOPMOST | MB_SETFOREGROUND);
        return;
    }
#endif
    std::fputs(qPrintable(text), stderr);
}

} // namespace

int AnswerInformationOptions(int argc, char *argv[])
{
    bool asked = false;
    for (int i = 1; i < argc && !asked; ++i) {
        const QByteArray argument(argv[i]);
        if (argument == "--")
            break;
        asked = argument == "-h" || argument == "--help" || argument == "-?" || argument == "--help-all" ||
                argument == "-v" || argument == "--version";
    }
    if (!asked)
        return -1;
    QCoreApplication::setApplicationName(Brand::ApplicationTitle);
    QCoreApplication::setApplicationVersion(Project::Version);
    const QCoreApplication application(argc, argv);
    QCommandLineParser parser;
    describe(parser);
    // Qt's own options are not known here; they do not stop the answer.
    parser.parse(QCoreApplication::arguments());
    if (parser.isSet(u"version"_s))
        parser.showVersion();
    parser.showHelp(0);
}

int CheckRemainingOptions()
{
    QCommandLineParser parser;
    describe(parser);
    QString fault;
    if (!parser.parse(QCoreApplication::arguments()))
        fault = parser.errorText();
    else if (!parser.positionalArguments().isEmpty())
        fault = u"Unexpected argument '%1'."_s.arg(parser.positionalArguments().constFirst());
    if (fault.isEmpty())
        return 0;
    tellFault(u"kemaris: "_s + fault + u"\n\n"_s + parser.helpText());
    return 2;
}

DisplayGuard::DisplayGuard()
{
    held = new QList<HeldMessage>;
    passOn = qInstallMessageHandler(holdOrEnd);
}

DisplayGuard::~DisplayGuard()
{
    qInstallMessageHandler(passOn);
    const QList<HeldMessage> messages = std::move(*held);
    delete held;
    held = nullptr;
    for (const HeldMessage &message : messages) {
        const QMessageLogContext context(nullptr, 0, nullptr, message.category);
        qt_message_output(message.type, context, message.text);
    }
}
