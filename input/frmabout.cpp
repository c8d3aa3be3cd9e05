/*
 * Builds the modal About dialog: a fixed-size window laid out in twips with the icon, caption,
 * description, two link labels that open site pages, and an OK button. ShowAbout discards any
 * earlier instance and touches Forms::frmAbout to get a newly built one, then runs it with exec.
 * Closing by OK, Enter or Esc goes through done, which unloads it again, so each showing starts
 * from a freshly built window.
 */
#include "input/frmabout.h"

#include "content/brand.h"
#include "content/content.h"
#include "input/formkit.h"
#include "input/webpages.h"

#include <QIcon>
#include <QPushButton>

FrmAbout::FrmAbout()
{
    setObjectName(QStringLiteral("frmAbout"));
    setFont(Verdana(8.25));
    SetBackground(this, QColor(0x40, 0x40, 0x40));

    picIcon = Place(new QLabel(this), "picIcon", 150, 120, 540, 540);
    // The icon is drawn at 32 by 32 pixels in the top-left corner of its 540-twip square.
    picIcon->setPixmap(QIcon(Content::IconPath()).pixmap(32, 32));
    picIcon->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // The label shows only a picture, so screen readers get the program title as its name.
    picIcon->setAccessibleName(QString::fromUtf16(Brand::ApplicationTitle));

    Label2 = Place(new QLabel(QString::fromUtf16(Brand::WindowCaption), this), "Label2", 840, 240, 3135, 240);
    Label2->setFont(Verdana(9.75, true));
    SetTextColor(Label2, Qt::white);

    Label1 = Place(new QLabel(this), "Label1", 120, 720, 5865, 1575);
    Label1->setText(QStringLiteral(
        "Kemaris Software is an Egyptian based astrology software. This software determines your Egyptian zodiac "
        "sign from your date of birth. In Egyptian astrology the twelve signs were named after the Gods whom they "
        "worshipped religiously and were given a lot of prominence in day to day life.  A person\u2019s nature is "
        "influenced by the God under whom he / she is born. This software calculates the same and gives you an "
        "insight to your personality."));
    Label1->setWordWrap(true);
    Label1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    SetTextColor(Label1, QColor(0xFF, 0xFF, 0x80));

    lblHomePage = Place(new LinkLabel(u"Click here to visit "_qs + QString::fromUtf16(Brand::SiteHost), this),
                        "lblHomePage", 1920, 2347, 4050, 195);
    lblHomePage->setFont(Verdana(8.25, false, true));
    SetTextColor(lblHomePage, QColor(0x00, 0xFF, 0xFF));

    Label3 = Place(new QLabel(QStringLiteral("Home Business Opportunity. Start your own Internet business and make "
                                             "money online. Get this software fully branded for your website."),
                              this),
                   "Label3", 120, 2640, 5910, 585);
    Label3->setFont(Verdana(8.25, true));
    Label3->setWordWrap(true);
    Label3->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    SetTextColor(Label3, QColor(0xFF, 0xFF, 0x80));

    lblCoBrand = Place(new LinkLabel(QStringLiteral("Click here for more details."), this), "lblCoBrand", 3480, 3240,
                       2355, 195);
    lblCoBrand->setFont(Verdana(8.25, false, true));
    SetTextColor(lblCoBrand, QColor(0x00, 0xFF, 0xFF));

    Line2 = new QWidget(this);
    Line2->setObjectName(QStringLiteral("Line2"));
    // Both points share one y, so the rectangle is one pixel high. It runs from -60 to 6090 twips,
    // so it overhangs both edges of the 6030-twip-wide window and draws a white rule across it.
    Line2->setGeometry(QRect(QPoint(Twips(-60), Twips(3600)), QPoint(Twips(6090), Twips(3600))));
    SetBackground(Line2, Qt::white);

    cmdOK = Place(PaintedButton(QStringLiteral("OK"), this, QColor(0xEE, 0xE8, 0xAA), Qt::white), "cmdOK", 4650,
                  3720, 1260, 345);
    // Enter and Esc both close the window through OK.
    cmdOK->setDefault(true);
    connect(cmdOK, &QPushButton::clicked, this, &QDialog::accept);

    connect(lblHomePage, &LinkLabel::clicked, this, [] { OpenWebPage(WebPage::HomePage); });
    connect(lblCoBrand, &LinkLabel::clicked, this, [] { OpenWebPage(WebPage::FullyBrandedPage); });

    // Only OK takes the focus, from Tab or a click; the link labels still answer mouse clicks.
    for (QWidget *w : findChildren<QWidget *>())
        w->setFocusPolicy(w == cmdOK ? Qt::StrongFocus : Qt::NoFocus);

    // The client area is fixed at 6030 by 4080 twips.
    SetUpFixedWindow(this, TwipsRect(0, 0, 6030, 4080).size(), QString::fromUtf16(Brand::WindowCaption));
    setWindowFlag(Qt::Dialog);
    setModal(true);
    cmdOK->setFocus();
}

void FrmAbout::done(int result)
{
    // The base class ends exec with the result before the window is unloaded, so the next
    // ShowAbout finds no About window loaded.
    QDialog::done(result);
    Forms::unload(FormKind::About);
}

void FrmAbout::showEvent(QShowEvent *event)
{
    CentreOnScreen(this);
    QDialog::showEvent(event);
}

void ShowAbout()
{
    // A fresh window each time, which nothing else owns.
    Forms::unload(FormKind::About);
    Forms::frmAbout().exec();
}
