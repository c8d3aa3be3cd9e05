#pragma once

#include <QColor>
#include <QFont>
#include <QLabel>

class QPushButton;
#include <QRect>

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
inline QFont Verdana(qreal points, bool bold = false, bool underline = false)
{
    return FormFont(QStringLiteral("Verdana"), points, bold, underline);
}

// Names the widget, parents it and places it at a rectangle given in twips.
template <typename W> W *Place(W *widget, const char *name, int left, int top, int width, int height)
{
    widget->setObjectName(QLatin1String(name));
    widget->setGeometry(TwipsRect(left, top, width, height));
    return widget;
}

void SetBackground(QWidget *widget, const QColor &color);
void SetTextColor(QWidget *widget, const QColor &color);
// A fixed-size top-level window with caption, icon, close box and neither
// minimise nor maximise button, centred on its screen.
void SetUpFixedWindow(QWidget *window, const QSize &size, const QString &caption);
void CentreOnScreen(QWidget *window);

// Tells assistive tools that link labels are links and picture boxes pictures.
void InstallAccessibleRoles();

// A label that acts as a link to a web page: underlined, a pointing hand
// under the mouse, clicked on a left-button click. Screen readers see it as
// a link they can press.
class LinkLabel : public QLabel {
    Q_OBJECT
public:
    explicit LinkLabel(const QString &text, QWidget *parent = nullptr);

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    bool m_pressed = false;
};

// A push button painted in its own background colour, with a visible focus
// frame; Enter presses it when it has the focus, as Space does.
QPushButton *PaintedButton(const QString &caption, QWidget *parent, const QColor &background,
                           const QColor &focusFrame = Qt::black);

// The co-brand and fully-branded offers: bold underlined blue on the
// button-face colour, centred and word-wrapped.
LinkLabel *PromotionLabel(QWidget *parent, const QString &text);
