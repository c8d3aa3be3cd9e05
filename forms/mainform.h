#pragma once

#include "forms/registry.h"
#include "forms/sitemenus.h"

#include <QMainWindow>

// What the two main windows have in common: a fixed client area of a given
// size in twips under the menu bar, the maker's Help menu, centring on the
// first show, and closing by the close box as an unload.
class MainForm : public QMainWindow, public FormHooks, public SiteMenus {
    Q_OBJECT
public:
    MainForm(FormKind kind, const char *name, const QColor &background);

    // The unload step: announces the unload, which goes ahead whatever
    // those told of it do.
    void formUnload() override;

signals:
    // The window is being unloaded (closed by the user, by its menu, or by
    // a switch to the other main window).
    void unloading();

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
