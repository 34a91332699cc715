#pragma once
// The geometry of the canvas's rubber bands and handle drags, in document
// mils. Shift masks are the event's bits: 1 Shift, 2 Ctrl, 4 Alt.
#include "graphics/clsBoundingBox.h"

#include <QPoint>
#include <cstdint>

namespace modShapeConstraints {

// The end of a line drawn from (x1, y1) towards (x2, y2): with Shift alone
// it snaps to 0, 45 or 90 degrees.
QPoint constrainLineConsideringShiftMask(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t shiftMask);
// The rubber box from the press point towards the pointer: 0 the spanned
// rectangle, 1 a square from the press point, 2 centred on it, 3 a centred
// square. Alt counts as no modifier.
clsBoundingBox createBoxConsideringShiftMask(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t shiftMask);
// A copy of the box with handle 1..8 (clockwise from the top-left corner)
// dragged by (dx, dy): mask 1 proportional, 2 about the centre, 3 both.
clsBoundingBox calculateNewMarqueeBounds(const clsBoundingBox& box, int32_t handle, int32_t dx, int32_t dy,
                                         int32_t resizeMask);

} // namespace modShapeConstraints
