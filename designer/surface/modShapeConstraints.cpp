/*
 * Computes line ends, rubber boxes and resized bounds from coordinates and a modifier mask,
 * keeping no state between calls.
 */
#include "designer/surface/modShapeConstraints.h"

#include <algorithm>
#include <cstdlib>

namespace {

struct HandleRow {
    int8_t xmin, ymin, xmax, ymax;
    bool keepLeft, keepTop;
};

// Which edges a handle moves (1: by the drag) and which corner a
// proportional resize keeps.
constexpr HandleRow kHandles[8] = {
    {1, 1, 0, 0, false, false}, {0, 1, 0, 0, true, false}, {0, 1, 1, 0, true, false}, {0, 0, 1, 0, true, true},
    {0, 0, 1, 1, true, true},   {0, 0, 0, 1, true, true},  {1, 0, 0, 1, false, true}, {1, 0, 0, 0, false, false},
};

} // namespace

namespace modShapeConstraints {

QPoint constrainLineConsideringShiftMask(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t shiftMask)
{
    if (shiftMask != 1)
        return {x2, y2};
    // A vertical line is settled first because the slope below divides by dx.
    if (x2 == x1)
        return {x1, y2};
    const int32_t dx = x2 - x1;
    const int32_t dy = y2 - y1;
    const double slope = double(dy) / double(dx);
    const bool wide = std::abs(dx) >= std::abs(dy);
    if (std::abs(slope) <= 0.5)
        return {x2, y1};
    // The shorter leg sets both. From (0, 0) towards (100, 80) the slope is 0.8, so the end is
    // (80, 80); towards (100, -80) the branch below gives (80, -80).
    if (slope > 0.5 && slope < 1.5)
        return wide ? QPoint(x1 + dy, y2) : QPoint(x2, y1 + dx);
    if (slope < -0.5 && slope > -1.5)
        return wide ? QPoint(x1 - dy, y2) : QPoint(x2, y1 - dx);
    return {x1, y2};
}

clsBoundingBox createBoxConsideringShiftMask(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t shiftMask)
{
    const int32_t w = std::abs(x1 - x2);
    const int32_t h = std::abs(y1 - y2);
    clsBoundingBox box;
    switch (shiftMask) {
    case 1: {
        const int32_t s = std::min(w, h);
        // The press point stays a corner whichever way the drag goes: from (100, 100) to (40, 70)
        // the side is 30 and the box starts at (70, 70).
        box.setBounds(x1 < x2 ? x1 : x1 - s, y1 < y2 ? y1 : y1 - s, s, s);
        break;
    }
    case 2:
        box.setBounds(x1 - w, y1 - h, 2 * w, 2 * h);
        break;
    case 3: {
        // From (100, 100) to (130, 120) the side is min(60, 40) = 40, so the box starts at (80,
        // 80).
        const int32_t s = std::min(2 * w, 2 * h);
        box.setBounds(x1 - s / 2, y1 - s / 2, s, s);
        break;
    }
    // Masks with the Alt bit land here too, so 5 (Shift and Alt) gives the plain rectangle.
    default:
        box.setBounds(std::min(x1, x2), std::min(y1, y2), w, h);
        break;
    }
    return box;
}

clsBoundingBox calculateNewMarqueeBounds(const clsBoundingBox& box, int32_t handle, int32_t dx, int32_t dy,
                                         int32_t resizeMask)
{
    clsBoundingBox result(box);
    // Keeps the table index within range; an unknown handle leaves the box unchanged.
    if (handle < 1 || handle > 8)
        return result;
    const HandleRow& row = kHandles[handle - 1];
    // The row's ones and zeros pick the moving edges: handle 3 shifts the top by dy and the right
    // by dx.
    result.modifyConsideringShiftMask(static_cast<int16_t>(resizeMask), row.xmin * dx, row.ymin * dy, row.xmax * dx,
                                      row.ymax * dy, row.keepLeft, row.keepTop);
    return result;
}

} // namespace modShapeConstraints
