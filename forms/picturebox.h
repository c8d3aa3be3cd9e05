#pragma once

#include <QList>
#include <QPixmap>
#include <QString>
#include <QWidget>

class QSvgRenderer;

// A picture box that draws an SVG picture at the screen's own resolution,
// so it stays crisp at any scale; without Qt SVG (KEMARIS_SVG off), the
// picture drawn at build time for the screen's scale. Screen readers hear
// its accessible name.
class PictureBox : public QWidget {
    Q_OBJECT
public:
    struct Image {
        QString path; // an SVG file, or a folder of pictures (Content::PortraitPicture)
        QString name; // what it shows, for screen readers
    };
    explicit PictureBox(const QList<Image> &images, QWidget *parent = nullptr);
    // Shows image n (1-based) of the list the box was given.
    void setPicture(int n);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QList<Image> m_images;
    QSvgRenderer *m_renderer = nullptr; // with KEMARIS_SVG
    QPixmap m_pixmap;                   // without: the picture for m_loadedScale
    qreal m_loadedScale = 0;
    int m_picture = 0;
    int m_loaded = 0; // the picture held: read when first painted
};
