// Grabs each window of the program in its typical state into PNG files,
// and saves and prints the report shown, for a person to look at, in the
// desktop's language (LANGUAGE=ar ./window_shots OUTDIR for Arabic):
//   ./window_shots OUTDIR
#include "app/programwide.h"
#include "app/translations.h"
#include "lifecycle/mainwindows.h"
#include "lifecycle/programwindows.h"
#include "report/reportwindow.h"
#include "support/controls.h"
#include "support/fakedesktop.h"

#include <QApplication>
#include <QDir>
#include <QPushButton>

using namespace Qt::Literals::StringLiterals;

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    SetProgramWideSettings();
    UseDesktopLanguage();
    FakeDesktop desktop;
    Desktop::install(&desktop);
    const QDir out(argc > 1 ? QString::fromLocal8Bit(argv[1]) : u"."_s);

    for (const ProgramWindow &window : ProgramWindows())
        window.bringUp().grab().save(out.filePath(window.name + u".png"_s));

    // The report as saved and as printed, for a look in other programs.
    ReportWindow &display = Forms::frmDisplay();
    desktop.nextSavePath = out.filePath(u"report.rtf"_s);
    Child<QPushButton>(&display, "cmdSave")->click();
    desktop.nextPrintFile = out.filePath(u"report.pdf"_s);
    Child<QPushButton>(&display, "cmdPrint")->click();
    return 0;
}
