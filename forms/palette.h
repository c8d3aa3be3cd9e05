#pragma once

#include <QColor>
#include <Qt>

// The program's colours, each named once, and the flags of its fixed-size
// windows.
namespace Colors {

// Backgrounds.
inline constexpr QColor Charcoal{0x40, 0x40, 0x40}; // the personal-details and About windows
inline constexpr QColor Slate{94, 94, 94};          // the report window
inline constexpr QColor Cream{0xFF, 0xFF, 0xC0};    // strips and button of the personal-details window
inline constexpr QColor Sand{238, 232, 170};        // strips, buttons and report box of the report window
inline constexpr QColor PortraitGround{228, 226, 216};
inline constexpr QColor Navy{0, 0, 128}; // the exit screen's frames
inline constexpr QColor White{255, 255, 255};
inline constexpr QColor Black{0, 0, 0};

// Texts.
inline constexpr QColor PaleYellow{0xFF, 0xFF, 0x80}; // captions and names on dark backgrounds
inline constexpr QColor Yellow{255, 255, 0};          // the exit screen's link
inline constexpr QColor LinkBlue{0, 0, 255};          // promotion labels, web addresses in the report
inline constexpr QColor CheckBlue{0, 0, 192};         // the exit screen's check box
inline constexpr QColor Cyan{0x00, 0xFF, 0xFF};       // links of the About window
inline constexpr QColor FrameEdge{0xA0, 0xA0, 0xA0};  // edges of frames and boxes on dark backgrounds

} // namespace Colors

// A fixed-size window with caption, system menu and close box, and neither
// minimise nor maximise button.
inline constexpr Qt::WindowFlags FixedWindowFlags =
    Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
