#include "report/reportwindow.h"

#include "content/brand.h"
#include "desktop/desktop.h"
#include "desktop/savedialog.h"
#include "desktop/webpages.h"
#include "forms/formkit.h"
#include "forms/sitemenus.h"
#include "report/richtextbox.h"
#include "report/writereport.h"

#include <QLabel>
#include <QMenuBar>
#include <QPrinter>
#include <QPushButton>

using namespace Qt::Literals::StringLiterals;

QList<PictureBox::Image> ReportWindow::IMGList()
{
    QList<PictureBox::Image> images;
    for (const Sign sign : AllSigns)
        images.append({PortraitPath(sign), DisplayName(sign)});
    return images;
}

ReportWindow::ReportWindow() : MainForm("frmDisplay", Colors::Slate)
{
    QWidget *client = this->client();

    addSloganStrip(Colors::Sand, {20, 0, 11160, 615}, {120, 135, 11280, 585}, true);

    RTB = Place(new RichTextBox(client), "RTB", 15, 650, 9210, 5295);
    RTB->setAccessibleName(tr("Report"));

    picGod = Place(new PictureBox(IMGList(), client), "picGod", 9360, 650, 1770, 2730);
    picGod->setPicture(SignNumber(Sign::TheNile));
    // Spans the portrait's width so that every sign's name fits in the font given.
    lblGodName = Place(new QLabel(DisplayName(Sign::TheNile), client), "lblGodName", 9360, 3570, 1770, 330);
    lblGodName->setFont(Verdana(12, true));
    lblGodName->setAlignment(Qt::AlignCenter);
    SetTextColor(lblGodName, Colors::PaleYellow);

    auto *Frame1 = Place(new QFrame(client), "Frame1", 9340, 4055, 1770, 1890);
    SetBackground(Frame1, Colors::Slate);
    auto *cmdSave = Place(PaintedButton(tr("&Save"), Frame1, Colors::Sand), "cmdSave", 360, 360, 1125, 345);
    cmdSave->setFont(FormFont(u"MS Sans Serif"_s, 8.25));
    auto *cmdPrint = Place(PaintedButton(tr("&Print"), Frame1, Colors::Sand), "cmdPrint", 360, 840, 1125, 345);
    auto *cmdBack = Place(PaintedButton(tr("&Back"), Frame1, Colors::Sand), "cmdBack", 360, 1320, 1125, 345);
    connect(cmdSave, &QPushButton::clicked, this, &ReportWindow::cmdSave_Click);
    connect(cmdPrint, &QPushButton::clicked, this, &ReportWindow::cmdPrint_Click);
    connect(cmdBack, &QPushButton::clicked, this, &ReportWindow::cmdBack_Click);

    // The fully-branded offer lies in front here, always.
    addPromotionStrip(Colors::Sand, {0, 6000, 11160, 700}, {443, 120, 10305, 495});

    connect(RTB, &RichTextBox::webAddressPressed, this, [](const QString &address) { OpenWebAddress(address); });

    SetFocusOrder(client, {RTB, cmdSave, cmdPrint, cmdBack});

    buildMenus();
    fixClientSize(11190, 6720);
    LayOut(this);
}

void ReportWindow::buildMenus()
{
    QMenuBar *bar = menuBar();
    QMenu *nuFile = Named(bar->addMenu(tr("&File")), "nuFile");
    Named(nuFile->addAction(tr("&Save"), this, &ReportWindow::cmdSave_Click), "mnuSave");
    Named(nuFile->addAction(tr("&Print"), this, &ReportWindow::cmdPrint_Click), "mnuPrint");
    Named(nuFile->addAction(tr("&Back"), this, &ReportWindow::cmdBack_Click), "mnuBack");
    Named(nuFile->addAction(tr("E&xit"), this, &ReportWindow::exitRequested), "mnuExit");

    AddSiteMenus(bar, tr("&Check for Software Update"), "mnuFileSep1", "mnuFileSep2");
}

void ReportWindow::setSign(Sign sign)
{
    picGod->setPicture(SignNumber(sign));
    lblGodName->setText(DisplayName(sign));
    FitText(lblGodName);
}

void ReportWindow::writeReport()
{
    WriteReport(*RTB, lblGodName->text());
}

void ReportWindow::moveToReportStart()
{
    RTB->SetSelStart(0);
}

void ReportWindow::cmdSave_Click()
{
    Desktop::SaveDialog dialog;
    dialog.title = Brand::ApplicationTitle;
    dialog.filter = tr("Rich Text Format (*.rtf)");
    dialog.defaultSuffix = u"rtf"_s;
    dialog.confirmOverwrite = true;
    dialog.fileName = QString(); // empty every time
    const QString path = Desktop::current().saveFileName(this, dialog);
    if (path.isEmpty())
        return; // cancelled
    const SaveResult result = RTB->SaveFile(path);
    // A save that failed is told, never passed over in silence: the user
    // would otherwise believe the report is in the file. The old file, if
    // any, is kept as it was.
    if (!result.ok) {
        Desktop::current().message(
            this, tr("The report could not be saved to\n%1\n\n%2").arg(ShownPath(path), Isolated(result.error)),
            Desktop::Icon::Critical);
    }
}

void ReportWindow::cmdPrint_Click()
{
    const bool selection = RTB->SelLength() > 0;
    Desktop::PrintDialog dialog;
    // The selection is on offer also when there is none; what is printed
    // follows the selection all the same.
    dialog.selectionOffered = true;
    dialog.selectionChosen = selection;
    dialog.pageRangeOffered = false;
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageMargins(QMarginsF(20, 20, 20, 20), QPageLayout::Millimeter);
    // The name the print queue shows for the job.
    printer.setDocName(tr("Kemaris report"));
    if (!Desktop::current().setUpPrinter(this, printer, dialog))
        return; // cancelled: nothing is printed
    // What is printed follows the selection, whatever range was chosen.
    RTB->SelPrint(&printer);
}

void ReportWindow::cmdBack_Click()
{
    emit backRequested();
}
