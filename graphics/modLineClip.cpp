#include "graphics/modLineClip.h"

#include <algorithm>

namespace modLineClip {

namespace {

// Side of (px, py) against the line through (x1, y1) and (x2, y2): the sign
// of the cross product. Products of 33-bit differences need 128 bits.
int side(int64_t x1, int64_t y1, int64_t x2, int64_t y2, int64_t px, int64_t py)
{
    const __int128 cross = static_cast<__int128>(x2 - x1) * (py - y1) - static_cast<__int128>(y2 - y1) * (px - x1);
    return (cross > 0) - (cross < 0);
}

} // namespace

bool segmentTouchesRect(int32_t xmin, int32_t ymin, int32_t xmax, int32_t ymax, int32_t x1, int32_t y1,
                        int32_t x2, int32_t y2)
{
    if (xmax < xmin || ymax < ymin)
        return false;
    // The segment's own extent must overlap the rectangle ...
    if (std::max(x1, x2) < xmin || std::min(x1, x2) > xmax || std::max(y1, y2) < ymin || std::min(y1, y2) > ymax)
        return false;
    // ... and the line through it must not pass the rectangle on one side:
    // then the corners would all lie strictly on the same side.
    const int s1 = side(x1, y1, x2, y2, xmin, ymin);
    const int s2 = side(x1, y1, x2, y2, xmax, ymin);
    const int s3 = side(x1, y1, x2, y2, xmax, ymax);
    const int s4 = side(x1, y1, x2, y2, xmin, ymax);
    const bool allAbove = s1 > 0 && s2 > 0 && s3 > 0 && s4 > 0;
    const bool allBelow = s1 < 0 && s2 < 0 && s3 < 0 && s4 < 0;
    return !allAbove && !allBelow;
}

} // namespace modLineClip
