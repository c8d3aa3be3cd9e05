/*
 * MainForm builds the frame both main windows share: a client widget set as the central widget,
 * carrying the default Verdana 8.25 font and the background, with strips placed on it in twips.
 * The promotion strip's two labels are kept in m_coBrand and m_fullBrand, so bringToFront works
 * only after addPromotionStrip has made them; until then both are null. The close box goes through
 * Forms::ClosedByUser, whose unload step calls formUnload and so emits unloading. The window is
 * centred on its first show only.
 */
#include "forms/mainform.h"

#include "content/brand.h"
#include "desktop/webpages.h"
#include "forms/formkit.h"
#include "forms/linklabel.h"

#include <QCloseEvent>
#include <QFrame>
#include <QMenuBar>

using namespace Qt::Literals::StringLiterals;

MainForm::MainForm(const char *name, const QColor &background) : m_client(new QWidget(this))
{
    Named(this, name);
    Named(m_client, "client");
    m_client->setFont(Verdana(8.25));
    SetBackground(m_client, background);
    setCentralWidget(m_client);
    Named(menuBar(), "menuBar");
}

void MainForm::addSloganStrip(const QColor &colour, TwipsPlace frame, TwipsPlace slogan, bool bold)
{
    // The frame is placed in twips within the client area, and the slogan within the frame, so the
    // slogan's place is relative to the strip.
    auto *strip = Place(new QFrame(m_client), "Frame2", frame.left, frame.top, frame.width, frame.height);
    SetBackground(strip, colour);
    auto *label =
        Place(new LinkLabel(Brand::Slogan(), strip), "Label61", slogan.left, slogan.top, slogan.width, slogan.height);
    label->setFont(Verdana(9, bold, true));
    label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    SetTextColor(label, Colors::Black);
    // LinkLabel emits clicked only when a left-button press is released inside the label.
    connect(label, &LinkLabel::clicked, this, [] { OpenWebPage(WebPage::HomePage); });
}

void MainForm::addPromotionStrip(const QColor &colour, TwipsPlace frame, TwipsPlace offers)
{
    auto *strip = Place(new QFrame(m_client), "Frame5", frame.left, frame.top, frame.width, frame.height);
    SetBackground(strip, colour);
    // Both labels get the same place and overlap exactly, so which one shows depends only on
    // bringToFront.
    m_coBrand = Place(PromotionLabel(strip, Brand::CoBrandCaption()), "lblCobrand", offers.left, offers.top,
                      offers.width, offers.height);
    m_fullBrand = Place(PromotionLabel(strip, Brand::FullBrandCaption()), "lblFullBrand", offers.left, offers.top,
                        offers.width, offers.height);
    connect(m_coBrand, &LinkLabel::clicked, this, [] { OpenWebPage(WebPage::CoBrandPage); });
    connect(m_fullBrand, &LinkLabel::clicked, this, [] { OpenWebPage(WebPage::FullyBrandedPage); });
    bringToFront(Promotion::FullBrand); // the order the window is made in
}

void MainForm::bringToFront(Promotion promotion)
{
    // The two labels share one place; the one behind is hidden as well, so
    // that neither its edges nor a screen reader find it.
    LinkLabel *label = promotion == Promotion::CoBrand ? m_coBrand : m_fullBrand;
    LinkLabel *other = promotion == Promotion::CoBrand ? m_fullBrand : m_coBrand;
    // The other label is hidden before this one is shown and raised.
    other->hide();
    label->show();
    label->raise();
}

void MainForm::formUnload()
{
    emit unloading();
}

void MainForm::fixClientSize(int widthTwips, int heightTwips)
{
    // TwipsRect at the origin turns the twips into a pixel size; for example, 1440 twips gives
    // (1440 * 96 + 720) / 1440 = 96 pixels.
    m_client->setFixedSize(TwipsRect(0, 0, widthTwips, heightTwips).size());
    // The menu bar's height is added so the client keeps its full fixed size below the bar.
    SetUpFixedWindow(this, QSize(m_client->width(), m_client->height() + menuBar()->sizeHint().height()),
                     Brand::WindowCaption);
}

void MainForm::closeEvent(QCloseEvent *event)
{
    event->accept();
    // The registry unloads the window only when it is the loaded one of its kind; that unload
    // hides it and deletes it later.
    Forms::ClosedByUser(this);
}

void MainForm::showEvent(QShowEvent *event)
{
    // m_centred keeps later shows from moving the window back to the centre.
    if (!m_centred) {
        m_centred = true;
        CentreOnScreen(this);
    }
    QMainWindow::showEvent(event);
}
