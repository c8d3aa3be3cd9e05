#pragma once

#include <QString>

#include <span>

// Access to the prose and artwork compiled into the program.
namespace Content {

// Resource path of a text file under content/text, e.g. TextPath(u"geb-deity").
QString TextPath(QStringView stem);
// The text of a compiled-in text file in the language in use (its
// translation under content/text/<language>, where there is one), without
// a trailing line break an editor may have added. Empty when there is no
// such file.
QString ReadText(QStringView stem);

// Where the portraits are drawn from SVG at run time (KEMARIS_SVG), the
// resource path of the SVG; else of a folder of pictures drawn from it at
// build time, one for each display scale (PortraitPicture).
QString PortraitPath(QStringView stem);

#ifndef KEMARIS_SVG
// The picture of a portrait (a PortraitPath) that fits a screen of the given
// scale (device pixels per pixel): the one drawn for the smallest scale at
// or above it, else for the largest.
struct DrawnPicture {
    QString path;
    qreal scale; // the scale it was drawn for
};
DrawnPicture PortraitPicture(const QString &portrait, qreal screenScale);
#endif

// The icon drawn at build time at a few sizes: premultiplied ARGB pixels
// (0xAARRGGBB), size x size of them, line by line.
struct IconPixels {
    int size;
    const quint32 *argb;
};
std::span<const IconPixels> ProgramIconPixels();

// The texts below are written with the program's and the maker's names as
// {program}, {maker}, {maker-short} and {board}; they come filled in from
// Brand.

// The maker's note about its other programs on the exit screen.
QString ExitPromoText();
// The exit screen's appeal number k (0 to 3) to support the maker's board.
QString AppealText(int k);
// The About window's description of the program.
QString AboutText();

} // namespace Content
