/*
 * Builds the report window and its portrait box. PictureBox holds a list of SVG portraits and
 * draws the chosen one centred over a flat fill. FrmDisplay's constructor places a slogan strip,
 * the report box, the portrait and its caption, a frame of Save, Print and Back buttons and a
 * strip of two promotion labels, then limits focus to the report box and the three buttons, builds
 * the File menu and fixes the client size. The menu's Save, Print and Back actions call the same
 * slots as the buttons. Back resets the personal-details window, shows it and only then unloads
 * this one.
 */
#include "report/frmdisplay.h"

#include "content/brand.h"
#include "engine/sign.h"
#include "input/formkit.h"
#include "input/frmmain.h"
#include "input/webpages.h"
#include "lifecycle/desktop.h"
#include "lifecycle/shutdown.h"
#include "report/richtextbox.h"

#include <QAccessible>
#include <QComboBox>
#include <QLineEdit>
#include <QDir>
#include <QFileInfo>
#include <QMenuBar>
#include <QPainter>
#include <QPrinter>
#include <QPushButton>
#include <QSvgRenderer>


// The renderer is a child of the box, so it is deleted with it; m_picture stays 0 until setPicture
// gets a valid number.
PictureBox::PictureBox(const QList<Image> &images, QWidget *parent)
    : QWidget(parent), m_images(images), m_renderer(new QSvgRenderer(this))
{
    InstallAccessibleRoles();
    // No background is erased before painting, so paintEvent must cover the whole rectangle
    // itself, which the fillRect below does.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void PictureBox::setPicture(int n)
{
    // Out-of-range numbers are ignored and the previous picture stays: with twelve images, 0 and
    // 13 change nothing, while 12 loads m_images[11].
    if (n < 1 || n > m_images.size())
        return;
    m_picture = n;
    m_renderer->load(m_images[n - 1].path);
    // A screen reader announces the portrait by what it shows.
    setAccessibleName(m_images[n - 1].name);
    update();
}

void PictureBox::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), QColor(228, 226, 216));
    painter.setRenderHint(QPainter::Antialiasing);
    // The picture keeps its own size (116 x 180) in the middle of the box.
    const QSize size = m_renderer->defaultSize().scaled(this->size(), Qt::KeepAspectRatio).boundedTo(
        m_renderer->defaultSize());
    QRect target(QPoint(), size);
    target.moveCenter(rect().center());
    m_renderer->render(&painter, target);
}

// One entry per sign in AllSigns order, each pairing the portrait file with the caption name;
// setPicture's 1-based number indexes this list.
QList<PictureBox::Image> FrmDisplay::IMGList()
{
    QList<PictureBox::Image> images;
    for (const Sign sign : AllSigns)
        images.append({PortraitPath(sign), DisplayName(sign)});
    return images;
}

namespace {

const QColor Sand(238, 232, 170);
const QColor Slate(94, 94, 94);


} // namespace

FrmDisplay::FrmDisplay() : MainForm(FormKind::Display, "frmDisplay", Slate)
{
    QWidget *client = this->client();

    Frame2 = Place(new QFrame(client), "Frame2", 20, 0, 11160, 615);
    SetBackground(Frame2, Sand);
    Label61 = Place(new LinkLabel(Brand::Slogan(), Frame2), "Label61", 120, 135, 11280, 585);
    Label61->setFont(Verdana(9, true, true));
    Label61->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    SetTextColor(Label61, Qt::black);

    RTB = Place(new RichTextBox(client), "RTB", 15, 650, 9210, 5295);
    RTB->setAccessibleName(QStringLiteral("Report"));

    picGod = Place(new PictureBox(IMGList(), client), "picGod", 9360, 650, 1770, 2730);
    picGod->setPicture(SignNumber(Sign::TheNile));
    // Spans the portrait's width so that every sign's name fits in the font given.
    lblGodName = Place(new QLabel(DisplayName(Sign::TheNile), client), "lblGodName", 9360, 3570, 1770, 330);
    lblGodName->setFont(Verdana(12, true));
    lblGodName->setAlignment(Qt::AlignCenter);
    SetTextColor(lblGodName, QColor(255, 255, 128));

    Frame1 = Place(new QFrame(client), "Frame1", 9340, 4055, 1770, 1890);
    SetBackground(Frame1, Slate);
    cmdSave = Place(PaintedButton(QStringLiteral("&Save"), Frame1, Sand), "cmdSave", 360, 360, 1125, 345);
    cmdSave->setFont(FormFont(QStringLiteral("MS Sans Serif"), 8.25));
    cmdPrint = Place(PaintedButton(QStringLiteral("&Print"), Frame1, Sand), "cmdPrint", 360, 840, 1125, 345);
    cmdBack = Place(PaintedButton(QStringLiteral("&Back"), Frame1, Sand), "cmdBack", 360, 1320, 1125, 345);
    connect(cmdSave, &QPushButton::clicked, this, &FrmDisplay::cmdSave_Click);
    connect(cmdPrint, &QPushButton::clicked, this, &FrmDisplay::cmdPrint_Click);
    connect(cmdBack, &QPushButton::clicked, this, &FrmDisplay::cmdBack_Click);

    Frame5 = Place(new QFrame(client), "Frame5", 0, 6000, 11160, 700);
    SetBackground(Frame5, Sand);
    // Both labels share one rectangle, so only one of them can be seen at a time.
    lblCobrand = Place(PromotionLabel(Frame5, QString::fromUtf16(Brand::CoBrandCaption)), "lblCobrand", 443, 120, 10305, 495);
    lblFullBrand = Place(PromotionLabel(Frame5, QString::fromUtf16(Brand::FullBrandCaption)), "lblFullBrand", 443, 120, 10305, 495);
    // lblFullBrand lies on top here, always; the one behind is hidden with it.
    lblCobrand->hide();
    lblFullBrand->raise();

    connect(Label61, &LinkLabel::clicked, this, [] { OpenWebPage(WebPage::HomePage); });
    connect(lblCobrand, &LinkLabel::clicked, this, [] { OpenWebPage(WebPage::CoBrandPage); });
    connect(lblFullBrand, &LinkLabel::clicked, this, [] { OpenWebPage(WebPage::FullyBrandedPage); });
    connect(RTB, &RichTextBox::webAddressPressed, this, [](const QString &address) { OpenWebAddress(address); });

    // Every child first loses focus, then only the four widgets below take it, so Tab never lands
    // on the frames, labels or portrait.
    for (QWidget *w : client->findChildren<QWidget *>())
        w->setFocusPolicy(Qt::NoFocus);
    const QList<QWidget *> focusOrder{RTB, cmdSave, cmdPrint, cmdBack};
    for (QWidget *w : focusOrder)
        w->setFocusPolicy(Qt::StrongFocus);
    // Chains each widget to the next: RTB, then Save, Print and Back.
    for (qsizetype i = 1; i < focusOrder.size(); ++i)
        setTabOrder(focusOrder[i - 1], focusOrder[i]);

    buildMenus();
    fixClientSize(11190, 6720);
}

void FrmDisplay::buildMenus()
{
    QMenuBar *bar = menuBar();
    nuFile = bar->addMenu(QStringLiteral("&File"));
    nuFile->setObjectName(QStringLiteral("nuFile"));
    // Each action calls the same slot as its button, so the menu and the buttons behave alike.
    mnuSave = nuFile->addAction(QStringLiteral("&Save"), this, &FrmDisplay::cmdSave_Click);
    mnuSave->setObjectName(QStringLiteral("mnuSave"));
    mnuPrint = nuFile->addAction(QStringLiteral("&Print"), this, &FrmDisplay::cmdPrint_Click);
    mnuPrint->setObjectName(QStringLiteral("mnuPrint"));
    mnuBack = nuFile->addAction(QStringLiteral("&Back"), this, &FrmDisplay::cmdBack_Click);
    mnuBack->setObjectName(QStringLiteral("mnuBack"));
    // The exit screen is shown before this window is unloaded.
    mnuExit = nuFile->addAction(QStringLiteral("E&xit"), this, [] {
        ShowExitScreen();
        Forms::unload(FormKind::Display);
    });
    mnuExit->setObjectName(QStringLiteral("mnuExit"));

    addSiteMenus(bar, QStringLiteral("&Check for Software Update"), "mnuFileSep1", "mnuFileSep2");
}

void FrmDisplay::formUnload()
{
    MainWindowCloseRule();
}

void FrmDisplay::cmdSave_Click()
{
    Desktop::SaveDialog dialog;
    dialog.title = QString::fromUtf16(Brand::ApplicationTitle);
    dialog.filter = QStringLiteral("Rich Text Format (*.rtf)");
    dialog.defaultSuffix = QStringLiteral("rtf");
    dialog.confirmOverwrite = true;
    dialog.fileName = QString(); // empty every time
    QString path = Desktop::current().saveFileName(this, dialog);
    if (path.isEmpty())
        return; // cancelled
    // Adds .rtf only when the name has no suffix and does not end in a dot: "report" becomes
    // "report.rtf", while "report.txt" and "report." are kept as typed.
    if (QFileInfo(path).suffix().isEmpty() && !path.endsWith(u'.'))
        path += u".rtf"_qs;
    // On failure the message shows the path with native separators followed by the reason from the
    // save.
    const SaveResult result = RTB->SaveFile(path);
    if (!result.ok) {
        Desktop::current().message(this,
                                   u"The report could not be saved to\n"_qs + QDir::toNativeSeparators(path) +
                                       u"\n\n"_qs + result.error,
                                   Desktop::Icon::Critical);
    }
}

void FrmDisplay::cmdPrint_Click()
{
    // Read before the dialog opens; the selection choice is offered and preselected only when some
    // text is selected.
    const bool selection = RTB->SelLength() > 0;
    Desktop::PrintDialog dialog;
    dialog.selectionOffered = selection;
    dialog.selectionChosen = selection;
    dialog.pageRangeOffered = false;
    // Margins are 20 mm on every side.
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageMargins(QMarginsF(20, 20, 20, 20), QPageLayout::Millimeter);
    if (!Desktop::current().setUpPrinter(this, printer, dialog))
        return; // cancelled: nothing is printed
    // What is printed follows the selection, whatever range was chosen.
    RTB->SelPrint(&printer);
}

void FrmDisplay::cmdBack_Click()
{
    FrmMain &main = Forms::frmMain(); // a fresh window, loaded now
    main.cmbMonth->setCurrentIndex(0);
    main.cmbDate->setCurrentIndex(0);
    main.cmbYear->setCurrentIndex(50);
    main.txtFName->clear();
    main.txtMName->clear();
    main.txtlName->clear();
    main.show();
    // This window is discarded here; nothing of it may be used below.
    Forms::unload(FormKind::Display);
    HideExitScreen();
    // Only main is used after the unload, reached through its own reference rather than through
    // this window.
    main.activateWindow();
}
