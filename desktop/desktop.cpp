#include "desktop/desktop.h"

#include "content/brand.h"
#include "desktop/savedialog.h"
#include "desktop/settingsfile.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QDesktopServices>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>
#include <QStandardPaths>

#include <optional>

using namespace Qt::Literals::StringLiterals;

namespace {

Desktop *installed = nullptr;

// How long a launcher's failure to open a page is told: a launcher that
// cannot start a browser says so within this time.
constexpr int BrowserVerdictMs = 3000;

// While the browser is being started: the texts to keep out of anything Qt
// prints, and where its messages went before.
QStringList keptOut;
QtMessageHandler passOn = nullptr;

void printWithout(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    QString text = message;
    for (const QString &secret : std::as_const(keptOut))
        text.replace(secret, u"<web address>"_s);
    if (passOn)
        passOn(type, context, text);
    else
        fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, text)));
}

// Where the program offers no page range, Qt's dialog still offers one
// ("Pages from ... to", "Pages", and a page set: odd or even pages) and hands
// it to the print server, which would then print only those pages of what
// the program sends. Those controls are taken out each time the dialog has
// set itself up to show; "Print all" and "Selection" stay.
class ProgramPrintDialog : public QPrintDialog {
public:
    using QPrintDialog::QPrintDialog;

    void setVisible(bool visible) override
    {
        QPrintDialog::setVisible(visible);
        if (!visible || testOption(PrintPageRange))
            return;
        auto *ranges = findChild<QWidget *>(u"gbPrintRange"_s);
        if (!ranges)
            return;
        for (const QString &name : {u"printRange"_s, u"from"_s, u"label_3"_s, u"to"_s, u"pagesRadioButton"_s,
                                    u"pagesLineEdit"_s, u"pageSetLabel"_s, u"pageSetCombo"_s})
            for (QWidget *control : ranges->findChildren<QWidget *>(name))
                control->hide();
    }
};

// Whether Qt lays a line out from the right: the direction of its first
// letter of a strong direction, isolates or not; none for a line without one.
std::optional<bool> startsRightToLeft(QStringView line)
{
    for (const QChar ch : line) {
        switch (ch.direction()) {
        case QChar::DirL:
            return false;
        case QChar::DirR:
        case QChar::DirAL:
            return true;
        default:
            break;
        }
    }
    return std::nullopt;
}

QMessageBox::Icon boxIcon(Desktop::Icon icon)
{
    switch (icon) {
    case Desktop::Icon::Critical:
        return QMessageBox::Critical;
    case Desktop::Icon::Warning:
        return QMessageBox::Warning;
    case Desktop::Icon::Information:
        break;
    }
    return QMessageBox::Information;
}

} // namespace

Desktop &Desktop::current()
{
    // No silent fallback: a test that forgot its fake must not open real
    // message boxes or a browser.
    if (!installed)
        qFatal("No desktop installed: call Desktop::install first");
    return *installed;
}

void Desktop::install(Desktop *desktop)
{
    installed = desktop;
}

Desktop::Answer QtDesktop::message(QWidget *parent, const QString &text, Icon icon, Buttons buttons)
{
    // A carriage return ends a line in the message, as it does on the
    // desktops the messages were first written for.
    QString shown = text;
    shown.replace(u"\r\n"_s, u"\n"_s).replace(u'\r', u'\n');
    // Every line reads in the program's direction, also one that begins
    // with a path or a name: Qt takes a line's direction from its first
    // letter even where that lies in an isolated path (which Unicode's
    // rules skip), and an Arabic sentence that begins with a path would be
    // laid out left to right. A mark of the direction begins such a line;
    // the others are shown as they are written.
    const bool rightToLeft = QGuiApplication::layoutDirection() == Qt::RightToLeft;
    QStringList lines = shown.split(u'\n');
    for (QString &line : lines) {
        if (const std::optional<bool> rtl = startsRightToLeft(line); rtl && *rtl != rightToLeft)
            line.prepend(rightToLeft ? QChar(0x200f) : QChar(0x200e));
    }
    shown = lines.join(u'\n');
    // A box that names no window stands over the window the user works in
    // (the exit screen stays on top of everything else).
    if (!parent)
        parent = QApplication::activeWindow();
    QMessageBox box(boxIcon(icon), Brand::ApplicationTitle, shown,
                    buttons == Buttons::YesNo ? QMessageBox::Yes | QMessageBox::No : QMessageBox::Ok, parent);
    // With no window of the program to stand over (a second copy's notice),
    // it stays on top, where another copy's exit screen cannot hide it.
    if (!parent)
        box.setWindowFlag(Qt::WindowStaysOnTopHint);
    // A Yes/No question has no Cancel: Esc and the close box answer No.
    const int answer = box.exec();
    if (buttons == Buttons::Ok)
        return Answer::Ok;
    return answer == QMessageBox::Yes ? Answer::Yes : Answer::No;
}

QString QtDesktop::saveFileName(QWidget *parent, const SaveDialog &dialog)
{
#ifdef Q_OS_WIN
    // Windows' own save dialog, which itself refuses a folder that does not
    // exist, a read-only file and a folder no file can be made in, and asks
    // before replacing a file, in the system's words; quotes, which the
    // dialog of other desktops reads as a list of names, are no part of a
    // Windows file name.
    QFileDialog fileDialog(parent, dialog.title, SaveStartFolder(), dialog.filter);
    fileDialog.setAcceptMode(QFileDialog::AcceptSave);
    fileDialog.setFileMode(QFileDialog::AnyFile);
    fileDialog.setDefaultSuffix(dialog.defaultSuffix);
    fileDialog.setOption(QFileDialog::DontConfirmOverwrite, !dialog.confirmOverwrite);
    fileDialog.selectFile(dialog.fileName);
    if (fileDialog.exec() != QDialog::Accepted || fileDialog.selectedFiles().isEmpty())
        return {};
    const QString path = fileDialog.selectedFiles().constFirst();
    RememberSaveFolder(path);
    return path;
#else
    SaveFileDialog fileDialog(parent, dialog);
    if (fileDialog.exec() != QDialog::Accepted)
        return {};
    return fileDialog.chosenPath();
#endif
}

bool QtDesktop::setUpPrinter(QWidget *parent, QPrinter &printer, const PrintDialog &dialog)
{
    ProgramPrintDialog printDialog(&printer, parent);
    printDialog.setOption(QAbstractPrintDialog::PrintPageRange, dialog.pageRangeOffered);
    printDialog.setOption(QAbstractPrintDialog::PrintSelection, dialog.selectionOffered);
    printDialog.setOption(QAbstractPrintDialog::PrintCurrentPage, false);
    printer.setPrintRange(dialog.selectionChosen ? QPrinter::Selection : QPrinter::AllPages);
    return printDialog.exec() == QDialog::Accepted;
}

void QtDesktop::openAddress(const QUrl &address)
{
    QDesktopServices::openUrl(address);
}

void QtDesktop::openAddressWatched(const QUrl &address, std::function<void()> failed)
{
#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
    // The desktop's own launcher, the one Qt would start, but started here
    // so that its end is seen: it ends with an error when it cannot open
    // the address. Without a desktop environment it runs the browser itself
    // and ends only with it, maybe with an error minutes later: a failure
    // is told only while it comes promptly; after that the page has been
    // open, and the request counts as delivered. It is never waited for,
    // and left running when the program ends.
    if (const QString launcher = QStandardPaths::findExecutable(u"xdg-open"_s); !launcher.isEmpty()) {
        auto *process = new QProcess;
        process->setProgram(launcher);
        process->setArguments({QString::fromUtf8(address.toEncoded())});
        process->setStandardInputFile(QProcess::nullDevice());
        process->setStandardOutputFile(QProcess::nullDevice());
        process->setStandardErrorFile(QProcess::nullDevice());
        const QDeadlineTimer prompt(BrowserVerdictMs);
        QObject::connect(process, &QProcess::finished, process,
                         [process, failed, prompt](int exitCode, QProcess::ExitStatus status) {
                             if ((exitCode != 0 || status != QProcess::NormalExit) && !prompt.hasExpired())
                                 failed();
                             process->deleteLater();
                         });
        QObject::connect(process, &QProcess::errorOccurred, process, [process, failed](QProcess::ProcessError error) {
            if (error != QProcess::FailedToStart)
                return;
            failed();
            process->deleteLater();
        });
        process->start();
        return;
    }
#endif
    // When the browser cannot be started, Qt says so naming the address.
    keptOut = {address.toString(QUrl::FullyEncoded), address.toString(), QString::fromUtf8(address.toEncoded())};
    passOn = qInstallMessageHandler(printWithout);
    const bool opened = QDesktopServices::openUrl(address);
    qInstallMessageHandler(passOn);
    passOn = nullptr;
    keptOut.clear();
    if (!opened)
        failed();
}

QDate QtDesktop::today()
{
    return QDate::currentDate();
}

QString QtDesktop::readSetting(const QString &application, const QString &section, const QString &key)
{
    const auto set = m_setThisSession.constFind({application, section, key});
    if (set != m_setThisSession.cend())
        return *set;
    return SettingsFile(Brand::MakerName, application).read(section, key);
}

void QtDesktop::writeSetting(const QString &application, const QString &section, const QString &key,
                             const QString &value)
{
    // What the program set reads back as set for the rest of the session,
    // whether or not the disk took it: a store that refuses it costs at most
    // one more question in a later session, never a second one in this.
    m_setThisSession.insert({application, section, key}, value);
    SettingsFile(Brand::MakerName, application).write(section, key, value);
}

void QtDesktop::endProcess(int exitCode)
{
    m_ended = true;
    m_exitCode = exitCode;
    // Leaves the event loop; before the loop has started, main sees ended().
    QCoreApplication::exit(exitCode);
}
