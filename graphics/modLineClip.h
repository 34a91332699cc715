#pragma once
// Whether a straight segment reaches into an axis-aligned rectangle. Exact
// for every 32-bit input: no rounding is involved.
#include <cstdint>

namespace modLineClip {

// True when some point of the segment (x1, y1)-(x2, y2) lies within
// xmin..xmax and ymin..ymax, edges included. A rectangle whose max lies
// below its min contains nothing.
bool segmentTouchesRect(int32_t xmin, int32_t ymin, int32_t xmax, int32_t ymax, int32_t x1, int32_t y1,
                        int32_t x2, int32_t y2);

} // namespace modLineClip
