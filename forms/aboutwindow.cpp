/*
 * Builds the About dialog from labels placed in twips, two link labels and an OK button, then lays
 * it out and makes it modal. The window's life runs through the forms registry: ShowAbout unloads
 * any earlier one, frmAbout makes a fresh one that exec runs, and done unloads it again once it is
 * closed. showEvent centres it each time it appears.
 */
#include "forms/aboutwindow.h"

#include "content/brand.h"
#include "content/content.h"
#include "desktop/webpages.h"
#include "forms/formkit.h"
#include "forms/linklabel.h"

#include <QIcon>
#include <QPushButton>

using namespace Qt::Literals::StringLiterals;

AboutWindow::AboutWindow()
{
    Named(this, "frmAbout");
    setFont(Verdana(8.25));
    SetBackground(this, Colors::Charcoal);

    auto *picIcon = Place(new QLabel(this), "picIcon", 150, 120, 540, 540);
    picIcon->setPixmap(ProgramIcon().pixmap(32, 32));
    picIcon->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    picIcon->setAccessibleName(Brand::ApplicationTitle);

    auto *Label2 = Place(new QLabel(Brand::WindowCaption, this), "Label2", 840, 240, 3135, 240);
    Label2->setFont(Verdana(9.75, true));
    SetTextColor(Label2, Colors::White);

    auto *Label1 = Place(new QLabel(this), "Label1", 120, 720, 5865, 1575);
    Label1->setText(Content::AboutText());
    Label1->setWordWrap(true);
    Label1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    SetTextColor(Label1, Colors::PaleYellow);

    auto *lblHomePage = Place(new LinkLabel(tr("Click here to visit %1").arg(Brand::SiteHost), this), "lblHomePage",
                              1920, 2347, 4050, 195);
    lblHomePage->setFont(Verdana(8.25, false, true));
    SetTextColor(lblHomePage, Colors::Cyan);

    auto *Label3 = Place(new QLabel(tr("Home Business Opportunity. Start your own Internet business and make money "
                                       "online. Get this software fully branded for your website."),
                                    this),
                         "Label3", 120, 2640, 5910, 585);
    Label3->setFont(Verdana(8.25, true));
    Label3->setWordWrap(true);
    Label3->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    SetTextColor(Label3, Colors::PaleYellow);

    auto *lblCoBrand =
        Place(new LinkLabel(tr("Click here for more details."), this), "lblCoBrand", 3480, 3240, 2355, 195);
    lblCoBrand->setFont(Verdana(8.25, false, true));
    SetTextColor(lblCoBrand, Colors::Cyan);

    auto *Line2 = Named(new QWidget(this), "Line2");
    // Both points lie at y 3600 twips (240 px), so the line is one pixel high; it runs from -4 to
    // 406 px, past both edges of the 402-pixel-wide window.
    Line2->setGeometry(QRect(QPoint(Twips(-60), Twips(3600)), QPoint(Twips(6090), Twips(3600))));
    SetBackground(Line2, Colors::White);

    auto *cmdOK = Place(PaintedButton(tr("OK"), this, Colors::Sand, Colors::White), "cmdOK", 4650, 3720, 1260, 345);
    // Enter and Esc both close the window through OK.
    cmdOK->setDefault(true);
    // accept ends in done below, which unloads the window.
    connect(cmdOK, &QPushButton::clicked, this, &QDialog::accept);

    connect(lblHomePage, &LinkLabel::clicked, this, [] { OpenWebPage(WebPage::HomePage); });
    connect(lblCoBrand, &LinkLabel::clicked, this, [] { OpenWebPage(WebPage::FullyBrandedPage); });

    // Only OK takes the focus; the labels and both links are left out of Tab.
    SetFocusOrder(this, {cmdOK});

    // 6030 by 4080 twips is 402 by 272 pixels.
    SetUpFixedWindow(this, TwipsRect(0, 0, 6030, 4080).size(), Brand::WindowCaption);
    // Run after every text is set, since it fits translated texts into their room.
    LayOut(this);
    setWindowFlag(Qt::Dialog);
    setModal(true);
    cmdOK->setFocus();
}

void AboutWindow::done(int result)
{
    // Unloading follows QDialog::done, which has hidden the window and set the result exec
    // returns.
    QDialog::done(result);
    Forms::Unload<AboutWindow>();
}

void AboutWindow::showEvent(QShowEvent *event)
{
    // Centred on every show, on the screen it is on.
    CentreOnScreen(this);
    QDialog::showEvent(event);
}

AboutWindow &Forms::frmAbout()
{
    return Touch<AboutWindow>();
}

void ShowAbout()
{
    // A fresh window each time, which nothing else owns.
    Forms::Unload<AboutWindow>();
    // exec blocks until the window closes; done has unloaded it by then.
    Forms::frmAbout().exec();
}
