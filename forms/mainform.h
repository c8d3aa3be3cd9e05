#pragma once

#include "forms/registry.h"

#include <QMainWindow>

class LinkLabel;

// What the two main windows have in common: a fixed client area of a given
// size in twips under the menu bar, the maker's Help menu, centring on the
// first show, and closing by the close box as an unload.
class MainForm : public QMainWindow, public FormHooks {
    Q_OBJECT
public:
    MainForm(const char *name, const QColor &background);

    // The unload step: announces the unload, which goes ahead whatever
    // those told of it do.
    void formUnload() override;

    enum class Promotion { CoBrand, FullBrand };
    // Puts one of the two promotion labels in front; the other is hidden
    // behind it.
    void bringToFront(Promotion promotion);

signals:
    // The window is being unloaded (closed by the user, by its menu, or by
    // a switch to the other main window).
    void unloading();

protected:
    // The area below the menu bar that holds the controls.
    QWidget *client() const { return m_client; }
    // Fixes the window's size once its menus are in place.
    void fixClientSize(int widthTwips, int heightTwips);

    // A place in twips: left, top, width, height.
    struct TwipsPlace {
        int left, top, width, height;
    };
    // The strip at the top: a frame (Frame2) in the given colour holding the
    // slogan (Label61), a link to the maker's home page, in Verdana 9 pt
    // underlined, bold when asked.
    void addSloganStrip(const QColor &colour, TwipsPlace frame, TwipsPlace slogan, bool bold);
    // The strip at the bottom: a frame (Frame5) holding the co-brand and the
    // fully-branded offers (lblCobrand, lblFullBrand) in one place, each a
    // link to its page, the fully-branded one in front.
    void addPromotionStrip(const QColor &colour, TwipsPlace frame, TwipsPlace offers);

    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    QWidget *m_client;
    LinkLabel *m_coBrand = nullptr;
    LinkLabel *m_fullBrand = nullptr;
    bool m_centred = false;
};
