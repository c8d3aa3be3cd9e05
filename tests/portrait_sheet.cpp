// Renders the twelve portraits side by side, with their names, into one PNG
// for a person to look at: ./portrait_sheet out.png [scale]
#include "engine/sign.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include <cstdio>

using namespace Qt::Literals::StringLiterals;

int main(int argc, char *argv[])
{
    // Forcing the offscreen platform lets the sheet render with no display attached; it has to be
    // set before QGuiApplication is built to take effect.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s out.png [scale]\n", argv[0]);
        return 2;
    }
    // A scale that is not a number makes toInt return 0, which gives zero-size cells; the default
    // of 2 gives 232 by 360 pixel cells.
    const int scale = argc > 2 ? QByteArray(argv[2]).toInt() : 2;
    const QSize cell(116 * scale, 180 * scale);
    const int gap = 8, label = 24;
    // Two rows of SignCount / 2 cells each; a row's height is the cell plus the label strip
    // beneath it plus a gap.
    QImage sheet(gap + SignCount / 2 * (cell.width() + gap), 2 * (cell.height() + label + gap) + gap,
                 QImage::Format_RGB32);
    sheet.fill(QColor(64, 64, 64));
    QPainter painter(&sheet);
    painter.setRenderHint(QPainter::Antialiasing);
    int i = 0;
    for (const Sign sign : AllSigns) {
        // The index fills the top row left to right, then the bottom row.
        const int col = i % (SignCount / 2), row = i / (SignCount / 2);
        const QRect box(gap + col * (cell.width() + gap), gap + row * (cell.height() + label + gap), cell.width(),
                        cell.height());
        QSvgRenderer(PortraitPath(sign)).render(&painter, box);
        painter.setPen(QColor(255, 255, 128));
        // The name is drawn in a label-high strip just under the portrait's box.
        painter.drawText(QRect(box.left(), box.bottom() + 2, box.width(), label), Qt::AlignCenter,
                         QString::number(SignNumber(sign)) + u". "_s + DisplayName(sign));
        ++i;
    }
    painter.end();
    // The exit code is 0 when the PNG is saved, 1 when saving fails, and 2 for a missing argument.
    return sheet.save(QString::fromLocal8Bit(argv[1])) ? 0 : 1;
}
