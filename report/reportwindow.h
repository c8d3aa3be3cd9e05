#pragma once

#include "engine/sign.h"
#include "forms/mainform.h"
#include "forms/picturebox.h"

class QLabel;
class RichTextBox;

// The report window: the deity's portrait and name and the sign's report,
// with save, print and back.
class ReportWindow : public MainForm {
    Q_OBJECT
public:
    ReportWindow();

    // What the Get-sign sequence does to the window, step by step.
    // Shows the sign's portrait and its name.
    void setSign(Sign sign);
    // Writes the report of CurrentSignProfile for the name shown.
    void writeReport();
    // Puts the report box's insertion point at the start of the report,
    // which scrolls the report to its top.
    void moveToReportStart();

    // The twelve portraits in sign-number order.
    static QList<PictureBox::Image> IMGList();

signals:
    // Back (the button or File > Back): the personal-details window is to
    // replace this one.
    void backRequested();
    // File > Exit: the program is to close through its exit screen.
    void exitRequested();

private:
    void cmdSave_Click();
    void cmdPrint_Click();
    void cmdBack_Click();
    void buildMenus();

    RichTextBox *RTB = nullptr;
    PictureBox *picGod = nullptr;
    QLabel *lblGodName = nullptr;
};
