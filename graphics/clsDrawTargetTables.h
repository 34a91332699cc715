#pragma once
// The hatch of each FillStyle from 2 to 7: hatch FillStyle - 2 (horizontal,
// vertical, upward diagonal "\", downward diagonal "/", cross, diagonal
// cross), as the fill pattern picker's pictures show them.
#include "platform/gdi/gdiTypes.h"

#include <array>

inline constexpr std::array<int32_t, 6> kFillStyleHatches = {
    gdi::hsHorizontal, gdi::hsVertical, gdi::hsForwardDiagonal,
    gdi::hsBackwardDiagonal, gdi::hsCross, gdi::hsDiagonalCross,
};
