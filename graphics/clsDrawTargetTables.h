#pragma once
// The hatch of each FillStyle from 2 to 7 (horizontal, vertical, upward
// "/", downward "\", cross, diagonal cross).
#include "platform/gdi/gdiTypes.h"

#include <array>

inline constexpr std::array<int32_t, 6> kFillStyleHatches = {
    gdi::hsHorizontal, gdi::hsVertical, gdi::hsBackwardDiagonal,
    gdi::hsForwardDiagonal, gdi::hsCross, gdi::hsDiagonalCross,
};
