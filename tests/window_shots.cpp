// Grabs each window of the program in a typical state into PNG files, and
// saves and prints a report, for a person to look at, in the desktop's
// language (LANGUAGE=ar ./window_shots OUTDIR for Arabic):
//   ./window_shots OUTDIR [month index]
#include "app/programwide.h"
#include "app/translations.h"
#include "engine/sign.h"
#include "exitscreen/exitscreen.h"
#include "forms/aboutwindow.h"
#include "input/personaldetailswindow.h"
#include "lifecycle/mainwindows.h"
#include "report/reportwindow.h"
#include "support/controls.h"
#include "support/fakedesktop.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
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

    PersonalDetailsWindow &main = Forms::frmMain();
    main.show();
    main.grab().save(out.filePath(u"frmMain.png"_s));
    Child<QLineEdit>(&main, "txtFName")->setText(u"ANN"_s);
    Child<QLineEdit>(&main, "txtlName")->setText(u"LEE"_s);
    Child<QComboBox>(&main, "cmbMonth")->setCurrentIndex(argc > 2 ? QByteArray(argv[2]).toInt() : 9);
    Child<QPushButton>(&main, "Command1")->click();
    ReportWindow &display = Forms::frmDisplay();
    display.grab().save(out.filePath(u"frmDisplay.png"_s));
    // The report as saved and as printed, for a look in other programs.
    desktop.nextSavePath = out.filePath(u"report.rtf"_s);
    Child<QPushButton>(&display, "cmdSave")->click();
    desktop.nextPrintFile = out.filePath(u"report.pdf"_s);
    Child<QPushButton>(&display, "cmdPrint")->click();
    Forms::frmNagScreen2().show();
    Forms::frmNagScreen2().grab().save(out.filePath(u"frmNagScreen2.png"_s));
    AboutWindow &about = Forms::frmAbout();
    about.show();
    about.grab().save(out.filePath(u"frmAbout.png"_s));
    return 0;
}
