#pragma once
// Colour constants: the reserved and substitute colours per screen depth,
// the design canvas shades, and the system colour indexes with the palette
// roles that stand for them here.
#include "platform/gdi/gdiTypes.h"

#include <QPalette>
#include <array>

namespace modColor {

inline constexpr gdi::ColorRef kBaseShade = 0xB4BCC0;
inline constexpr int32_t kLighterShadeOffset = 0x3C3C3C;
inline constexpr int32_t kLightShadeOffset = 0x1E1E1E;
inline constexpr int32_t kDarkShadeOffset = -0x1E1E1E;
inline constexpr int32_t kDarkerShadeOffset = -0x3C3C3C;
inline constexpr int32_t kDarkestShadeOffset = -0x5A5A5A;

struct DepthColors {
    int32_t maxBits; // this row serves depths up to maxBits
    gdi::ColorRef reserved;
    gdi::ColorRef substitute;
};

inline constexpr std::array<DepthColors, 3> kDepthColors = {{
    {8, 0xFF0000, 0x800000},
    {16, 0xFF0000, 0xF40000},
    {INT32_MAX, 0xFFFEFF, 0xFFFFFF},
}};

inline constexpr uint32_t kSystemColorFlag = 0x80000000u;
inline constexpr uint32_t kButtonFaceOleColor = 0x8000000Fu;

// Windows system colour index -> palette role; -1 where there is none.
inline constexpr std::array<int, 31> kSystemColorRoles = {
    QPalette::Button,          // 0 scroll bar
    QPalette::Dark,            // 1 desktop
    QPalette::Highlight,       // 2 active caption
    QPalette::Mid,             // 3 inactive caption
    QPalette::Window,          // 4 menu
    QPalette::Base,            // 5 window
    QPalette::WindowText,      // 6 window frame
    QPalette::WindowText,      // 7 menu text
    QPalette::Text,            // 8 window text
    QPalette::HighlightedText, // 9 caption text
    QPalette::Button,          // 10 active border
    QPalette::Button,          // 11 inactive border
    QPalette::Dark,            // 12 application workspace
    QPalette::Highlight,       // 13 highlight
    QPalette::HighlightedText, // 14 highlighted text
    QPalette::Button,          // 15 button face
    QPalette::Dark,            // 16 button shadow
    QPalette::Mid,             // 17 grey text
    QPalette::ButtonText,      // 18 button text
    QPalette::Midlight,        // 19 inactive caption text
    QPalette::Light,           // 20 button highlight
    QPalette::Shadow,          // 21 3-D dark shadow
    QPalette::Midlight,        // 22 3-D light
    QPalette::ToolTipText,     // 23 tooltip text
    QPalette::ToolTipBase,     // 24 tooltip background
    -1,                        // 25 unused
    QPalette::Link,            // 26 hot-tracked item
    QPalette::Highlight,       // 27 active caption gradient
    QPalette::Mid,             // 28 inactive caption gradient
    QPalette::Highlight,       // 29 menu highlight
    QPalette::Window,          // 30 menu bar
};

// The 16 colours a palette screen shows; colours are matched to the
// nearest of them on screens of 8 bits or fewer.
inline constexpr std::array<gdi::ColorRef, 16> kPaletteColors = {
    0x000000, 0x000080, 0x008000, 0x008080, 0x800000, 0x800080, 0x808000, 0xC0C0C0,
    0x808080, 0x0000FF, 0x00FF00, 0x00FFFF, 0xFF0000, 0xFF00FF, 0xFFFF00, 0xFFFFFF,
};

} // namespace modColor
