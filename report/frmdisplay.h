#pragma once

#include "input/mainform.h"

#include <QStringList>

class QAction;
class QLabel;
class QMenu;
class QPushButton;
class QSvgRenderer;
class LinkLabel;
class RichTextBox;

// A picture box that draws an SVG picture at the screen's own resolution,
// so it stays crisp at any scale. Screen readers hear its accessible name.
class PictureBox : public QWidget {
    Q_OBJECT
public:
    struct Image {
        QString path; // an SVG file
        QString name; // what it shows, for screen readers
    };
    PictureBox(const QList<Image> &images, QWidget *parent = nullptr);
    // Shows image n (1-based) of the list the box was given.
    void setPicture(int n);
    int picture() const { return m_picture; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QList<Image> m_images;
    QSvgRenderer *m_renderer = nullptr;
    int m_picture = 0;
};

// The report window: the deity's portrait and name and the sign's report,
// with save, print and back.
class FrmDisplay : public MainForm {
    Q_OBJECT
public:
    FrmDisplay();

    void formUnload() override;

    void cmdSave_Click();
    void cmdPrint_Click();
    void cmdBack_Click();

    QWidget *Frame1 = nullptr;
    QWidget *Frame2 = nullptr;
    QWidget *Frame5 = nullptr;
    LinkLabel *Label61 = nullptr;
    RichTextBox *RTB = nullptr;
    PictureBox *picGod = nullptr;
    QLabel *lblGodName = nullptr;
    QPushButton *cmdSave = nullptr;
    QPushButton *cmdPrint = nullptr;
    QPushButton *cmdBack = nullptr;
    LinkLabel *lblCobrand = nullptr;
    LinkLabel *lblFullBrand = nullptr;

    QMenu *nuFile = nullptr;
    QAction *mnuSave = nullptr;
    QAction *mnuPrint = nullptr;
    QAction *mnuBack = nullptr;
    QAction *mnuExit = nullptr;

    // The twelve portraits in sign-number order.
    static QList<PictureBox::Image> IMGList();

protected:

private:
    void buildMenus();
};
