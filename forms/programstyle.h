#pragma once

#include <QProxyStyle>

// The program's style: the desktop's own (the one Qt would choose, with the
// user's -style or QT_STYLE_OVERRIDE), except that the pictures of the
// arrows that a menu bar or tool bar shows when its entries overflow are
// made only when one is first drawn. Every main window's menu bar asks for
// its arrow when it is made, and the windows' menus never overflow; making
// the picture cost the first window several milliseconds.
class ProgramStyle : public QProxyStyle {
    Q_OBJECT
public:
    // Wraps a new instance of the style that key names.
    explicit ProgramStyle(const QString &key);

    QIcon standardIcon(StandardPixmap standardIcon, const QStyleOption *option = nullptr,
                       const QWidget *widget = nullptr) const override;
};
