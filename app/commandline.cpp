#include "app/commandline.h"

#include "app/translations.h"
#include "content/brand.h"
#include "content/project.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QList>

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#ifdef Q_OS_WIN
#include <windows.h>
#else
#include <fcntl.h>
#include <unistd.h>
#endif

using namespace Qt::Literals::StringLiterals;

namespace {

QString text(const char *source)
{
    return QCoreApplication::translate("CommandLine", source);
}

void describe(QCommandLineParser &parser)
{
    parser.setApplicationDescription(
        text(QT_TRANSLATE_NOOP("CommandLine", "Finds your sign in Egyptian astrology. Qt's standard "
                                              "options (for example -platform wayland) are accepted "
                                              "as well.")));
    parser.addHelpOption();
    parser.addVersionOption();
    // Qt's options are words after one dash (-style), and so are the
    // program's: -bogus is one unknown option, not five letters.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
}

// Qt's own options, which Qt takes from the command line while it makes the
// application object (QGuiApplication's, QApplication's, and those of the
// X11 and Windows platforms), and whether each takes a value. They are
// known here only where the command line is checked before Qt has taken
// them: where there is no application object to be made.
struct QtOption {
    const char *name;
    bool takesValue;
};
constexpr QtOption QtOptions[] = {
    {"platform", true},
    {"platformpluginpath", true},
    {"platformtheme", true},
    {"plugin", true},
    {"qwindowgeometry", true},
    {"qwindowicon", true},
    {"qwindowtitle", true},
    {"reverse", false},
    {"session", true},
    {"display", true},
    {"geometry", true},
    {"title", true},
    {"icon", true},
    {"name", true},
    {"style", true},
    {"stylesheet", true},
    {"widgetcount", false},
    {"qmljsdebugger", true},
    {"dialogs", true},
    {"fontengine", true},
    {"nograb", false},
    {"dograb", false},
    {"testability", false},
};

// The fault in a command line that Qt has not taken its options from yet.
QString faultBeforeQt(const QStringList &arguments)
{
    QCommandLineParser parser;
    describe(parser);
    for (const QtOption &option : QtOptions) {
        QCommandLineOption qtOption(QString::fromLatin1(option.name));
        if (option.takesValue)
            qtOption.setValueName(u"value"_s);
        qtOption.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(qtOption);
    }
    if (!parser.parse(arguments))
        return parser.errorText();
    if (!parser.positionalArguments().isEmpty())
        return text(QT_TRANSLATE_NOOP("CommandLine", "Unexpected argument '%1'."))
            .arg(parser.positionalArguments().constFirst());
    return {};
}

// Tells a fault in the command line on standard error. A windowed program
// started on Windows from a shortcut or a console has nowhere to print
// unless its output is redirected; there it shows the text in a message
// box, as Qt does with --help and --version.
void tellFault(const QString &fault)
{
#ifdef Q_OS_WIN
    STARTUPINFOW startup = {};
    startup.cb = sizeof startup;
    GetStartupInfoW(&startup);
    if (!GetConsoleWindow() && !(startup.dwFlags & STARTF_USESTDHANDLES)) {
        MessageBoxW(nullptr, reinterpret_cast<const wchar_t *>(fault.utf16()),
                    reinterpret_cast<const wchar_t *>(Brand::ApplicationTitle.utf16()),
                    MB_OK | MB_ICONERROR | MB_TOPMOST | MB_SETFOREGROUND);
        return;
    }
#endif
    std::fputs(qPrintable(fault), stderr);
}

// The fault and the usage, as a command line that the program does not take is told.
QString withUsage(const QString &fault)
{
    QCommandLineParser parser;
    describe(parser);
    return u"kemaris: "_s + fault + u"\n\n"_s + parser.helpText();
}

#ifndef Q_OS_WIN
// Prints the answer to --help or --version; 1 when it cannot be written
// (a full disk, a file-size limit), as a command whose output is lost says.
// (On Windows Qt shows the answer in a message box where there is no
// console.)
int printAnswer(const QString &answer)
{
    const QByteArray bytes = answer.toLocal8Bit();
    const bool written = std::fwrite(bytes.constData(), 1, static_cast<size_t>(bytes.size()), stdout) ==
                             static_cast<size_t>(bytes.size()) &&
                         std::fflush(stdout) == 0;
    if (written)
        return 0;
    const int error = errno;
    const QString reason = QString::fromLocal8Bit(std::strerror(error));
    std::fputs(
        qPrintable(text(QT_TRANSLATE_NOOP("CommandLine", "kemaris: the output could not be written: %1")).arg(reason) +
                   u'\n'),
        stderr);
    return 1;
}
#endif

// The scale factors the windows can be drawn at. At a tenth their smallest
// text is a pixel high; below it they are nothing a person can see or use
// (at zero, or a factor that is not a finite number, Qt draws no window at
// all, or crashes). Above forty the widest window is wider than an X
// server draws (32767 pixels), and its picture takes gigabytes. Either way
// the copy would keep others out, showing nothing.
constexpr double SmallestScaleFactor = 0.1;
constexpr double LargestScaleFactor = 40;

// The value of QT_SCALE_FACTOR when the windows cannot be drawn at it, read
// as Qt reads it; null otherwise.
QString unusableScaleFactor()
{
    const QByteArray value = qgetenv("QT_SCALE_FACTOR");
    bool isNumber = false;
    const double factor = value.toDouble(&isNumber);
    if (!isNumber || (std::isfinite(factor) && factor >= SmallestScaleFactor && factor <= LargestScaleFactor))
        return {};
    return QString::fromLocal8Bit(value);
}

struct HeldMessage {
    QtMsgType type;
    const char *category; // Qt's categories are names that live as long as the program
    QString text;
};

QtMessageHandler passOn = nullptr;
QList<HeldMessage> *held = nullptr;
QStringList *arguments = nullptr; // as the program was started, for a fault told without a display

void holdOrEnd(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (type == QtFatalMsg) {
        // Qt found no platform it could start: no display, or none it can
        // reach. Its own message would suggest reinstalling the program. A
        // fault in the command line comes first, as it does with a display.
        UseDesktopLanguage();
        if (const QString fault = faultBeforeQt(*arguments); !fault.isEmpty()) {
            tellFault(withUsage(fault));
            std::_Exit(2);
        }
        std::fputs(
            qPrintable(text(QT_TRANSLATE_NOOP("CommandLine", "kemaris: no graphical display was found")) + u'\n'),
            stderr);
        std::_Exit(1);
    }
    held->append({type, context.category, message});
}

} // namespace

void OpenStandardStreams()
{
#ifndef Q_OS_WIN
    for (int fd = STDIN_FILENO; fd <= STDERR_FILENO; ++fd) {
        if (::fcntl(fd, F_GETFD) != -1 || errno != EBADF)
            continue;
        // The lowest free descriptor: the one that is closed.
        const int null = ::open("/dev/null", fd == STDIN_FILENO ? O_RDONLY : O_WRONLY);
        if (null >= 0 && null != fd) {
            ::dup2(null, fd);
            ::close(null);
        }
    }
#endif
}

int AnswerBeforeStart(int argc, char *argv[])
{
    bool asked = false;
    for (int i = 1; i < argc && !asked; ++i) {
        const QByteArray argument(argv[i]);
        if (argument == "--")
            break;
        asked = argument == "-h" || argument == "--help" || argument == "-?" || argument == "--help-all" ||
                argument == "-v" || argument == "--version";
    }
    const QString scaleFactor = unusableScaleFactor();
    if (!asked && scaleFactor.isNull())
        return -1;
    QCoreApplication::setApplicationName(Brand::ApplicationTitle);
    QCoreApplication::setApplicationVersion(Project::Version);
    const QCoreApplication application(argc, argv);
    UseDesktopLanguage();
    QCommandLineParser parser;
    describe(parser);
    if (asked) {
        // Qt's own options are not known here; they do not stop the answer.
        parser.parse(QCoreApplication::arguments());
#ifdef Q_OS_WIN
        // Shown in a message box where there is no console.
        if (parser.isSet(u"version"_s))
            parser.showVersion();
        parser.showHelp(0);
#else
        if (parser.isSet(u"version"_s))
            return printAnswer(Brand::ApplicationTitle + u' ' + Project::Version + u'\n');
        return printAnswer(parser.helpText());
#endif
    }
    if (const QString fault = faultBeforeQt(QCoreApplication::arguments()); !fault.isEmpty()) {
        tellFault(withUsage(fault));
        return 2;
    }
    tellFault(text(QT_TRANSLATE_NOOP("CommandLine", "kemaris: the scale factor %1 (QT_SCALE_FACTOR) cannot be used: "
                                                    "it must be a number from 0.1 to 40"))
                  .arg(scaleFactor) +
              u'\n');
    return 1;
}

int CheckRemainingOptions()
{
    QCommandLineParser parser;
    describe(parser);
    QString fault;
    if (!parser.parse(QCoreApplication::arguments()))
        fault = parser.errorText();
    else if (!parser.positionalArguments().isEmpty())
        fault = text(QT_TRANSLATE_NOOP("CommandLine", "Unexpected argument '%1'."))
                    .arg(parser.positionalArguments().constFirst());
    if (fault.isEmpty())
        return 0;
    tellFault(withUsage(fault));
    return 2;
}

DisplayGuard::DisplayGuard(int argc, char *argv[])
{
    held = new QList<HeldMessage>;
    arguments = new QStringList;
    for (int i = 0; i < argc; ++i)
        arguments->append(QString::fromLocal8Bit(argv[i]));
    passOn = qInstallMessageHandler(holdOrEnd);
}

DisplayGuard::~DisplayGuard()
{
    qInstallMessageHandler(passOn);
    const QList<HeldMessage> messages = std::move(*held);
    delete held;
    held = nullptr;
    delete arguments;
    arguments = nullptr;
    for (const HeldMessage &message : messages) {
        const QMessageLogContext context(nullptr, 0, nullptr, message.category);
        qt_message_output(message.type, context, message.text);
    }
}
