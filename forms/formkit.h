#pragma once

#include "forms/palette.h"

#include <QFont>
#include <QList>
#include <QRect>
#include <QString>

class QGroupBox;
class QIcon;
class QLabel;
class QObject;
class QPushButton;
class QWidget;
class LinkLabel;

// Small pieces shared by the program's windows, whose layouts are given in
// twips (1440 to the inch, 96 device-independent pixels to the inch).

constexpr int Twips(int twips)
{
    return (twips * 96 + (twips >= 0 ? 720 : -720)) / 1440;
}

// A rectangle in twips as pixels; edges are rounded, so neighbours that
// touch in twips touch on screen.
QRect TwipsRect(int left, int top, int width, int height);

QFont FormFont(const QString &family, qreal points, bool bold = false, bool underline = false);
QFont Verdana(qreal points, bool bold = false, bool underline = false);

// Gives an object (a control, a menu, a menu entry) the name the program
// knows it by, so that tests and assistive tools find it.
template <typename T> T *Named(T *object, const char *name)
{
    object->setObjectName(QString::fromLatin1(name));
    return object;
}

// Places a widget at a rectangle given in twips from its container's
// corner: the left one, or in a right-to-left window the right one, once
// LayOut has run.
void PlaceInTwips(QWidget *widget, int left, int top, int width, int height);

// Names the widget and places it at a rectangle given in twips.
template <typename W> W *Place(W *widget, const char *name, int left, int top, int width, int height)
{
    PlaceInTwips(Named(widget, name), left, top, width, height);
    return widget;
}

// Finishes the layout of a window whose controls are all placed and hold
// their texts: a text longer than its room (a translation) first takes the
// free room beside or below it, wrapping where it has room for more lines,
// then a smaller font, so that nothing is cut; then, in a right-to-left
// window, every placed control is mirrored into its container.
void LayOut(QWidget *window);
// The same for one control whose text has changed since.
void FitText(QWidget *control);
// Sizes a label to its text, keeping its leading edge (the left one, or the
// right one in a right-to-left window) where it is.
void SizeToText(QLabel *label);

// Paints the widget (a window, a frame, a label) in a colour of its own;
// buttons in it take the colour too. Texts on it keep the desktop's text
// colour, made for the desktop's background (a dark desktop's is light):
// give each text its own (SetTextColor), or give one to all of them with
// the second form, which the texts and buttons in the widget without a
// colour of their own take. Boxes and lists keep the desktop's colours,
// their ground and their text alike.
void SetBackground(QWidget *widget, const QColor &color);
void SetBackground(QWidget *widget, const QColor &color, const QColor &text);
void SetTextColor(QWidget *widget, const QColor &color);
// WCAG 2's contrast ratio of two colours: 1 (the same) to 21 (black and white).
double ContrastRatio(const QColor &a, const QColor &b);
// The text colour where it reads on the ground (4.5:1 at least); else that
// colour moved towards white (on a dark ground) or black (on a light one)
// just as far as it takes to read.
QColor ReadableOn(const QColor &text, const QColor &ground);
// A fixed-size top-level window with caption, icon, close box and neither
// minimise nor maximise button.
void SetUpFixedWindow(QWidget *window, const QSize &size, const QString &caption);
// Centres a window on its screen; one larger than the screen (a large
// scale factor) lies at the screen's top left corner instead, so that its
// title bar, menus and first controls stay within reach.
void CentreOnScreen(QWidget *window);
// Only the given controls under root take the focus, in the given order.
void SetFocusOrder(QWidget *root, const QList<QWidget *> &order);

// A frame with a caption. Screen readers announce it by its own caption
// (Qt would name a frame inside another after the outer one's).
QGroupBox *CaptionedFrame(QWidget *parent, const QString &caption);

// Tells assistive tools that link labels are links and picture boxes pictures.
void InstallAccessibleRoles();

// The button's access key (Alt and its underlined letter) clicks it at once,
// as Space and Enter do. (Qt shows the button pressed and clicks it 100 ms
// later, which holds up the window that the click brings.)
void ClickAtOnceOnAccessKey(QPushButton *button);

// The program's icon, one for every window, so that the pictures drawn
// from it at each size are drawn once.
const QIcon &ProgramIcon();

// A push button in the desktop's style whose text always has the height of
// a line of its font: the windows keep the button heights they were drawn
// with (19 pixels for a line of 8-point text), which a style with wide
// margins (Windows') would otherwise leave too little of, cutting the text.
QPushButton *PlainButton(const QString &caption, QWidget *parent);

// A push button painted in its own background colour, with a visible focus
// frame; Enter presses it when it has the focus, as Space does.
QPushButton *PaintedButton(const QString &caption, QWidget *parent, const QColor &background,
                           const QColor &focusFrame = Colors::Black);

// The co-brand and fully-branded offers: bold underlined blue on the
// desktop's button-face colour, a lighter blue on a dark one, centred and
// word-wrapped.
LinkLabel *PromotionLabel(QWidget *parent, const QString &text);
