#pragma once

#include "input/sitemenus.h"
#include "lifecycle/forms.h"

#include <QMainWindow>

// What the two main windows have in common: a fixed client area of a given
// size in twips under the menu bar, the maker's Help menu, centring on the
// first show, and closing by the close box as an unload.
class MainForm : public QMainWindow, public FormHooks, public SiteMenus {
    Q_OBJECT
public:
    MainForm(FormKind kind, const char *name, const QColor &background);

protected:
    // The area below the menu bar that holds the controls.
    QWidget *client() const { return m_client; }
    // Fixes the window's size once its menus are in place.
    void fixClientSize(int widthTwips, int heightTwips);

    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    FormKind m_kind;
    QWidget *m_client;
    bool m_centred = false;
};
