#pragma once
// Region makers and region painting. Coordinates and corner sizes come in
// the target surface's scale and become device pixels by modMeasurements
// (getPixelX/Y for corners, the at-least-one conversions for corner and
// frame sizes). As with the regions of the original device layer, the right
// and bottom pixel coordinates lie outside a made region.
//
// Fill styles: 0 solid, 1 transparent, 2 horizontal lines, 3 vertical lines,
// 4 upward diagonal, 5 downward diagonal, 6 cross, 7 diagonal cross; styles
// 2 to 7 paint the same hatches as a drawing target's FillStyle (upward
// diagonal "/", downward "\"). Colours are 0x00BBGGRR.
#include "graphics/clsRegion.h"

#include <cstdint>

class clsControlPoints;
class clsDrawTarget;
class clsScaleSurface;

namespace modGraphics {

clsRegion kvqCreateRectRgn(const clsScaleSurface* target, int32_t x1, int32_t y1, int32_t x2, int32_t y2);
clsRegion kvqCreateEllipticRgn(const clsScaleSurface* target, int32_t x1, int32_t y1, int32_t x2, int32_t y2);
// The plain rectangle when a corner size is below 1.
clsRegion kvqCreateRoundRectRgn(const clsScaleSurface* target, int32_t x1, int32_t y1, int32_t x2, int32_t y2,
                                int32_t cornerWidth, int32_t cornerHeight);
// No region for fewer than 2 points; fill mode 1 alternate, 2 winding. No
// points at all is reported.
clsRegion kvqCreatePolygonRgn(const clsScaleSurface* target, const clsControlPoints* points, int32_t fillMode);

// Paints the region (in device pixels) on the target's device context with
// the style and colour through modGDI::gdiFillRegion; style 1 paints
// nothing and answers True. False for no region or an unknown style; no
// target is reported. The device context's background mode decides whether
// hatch gaps are painted.
bool kvqFillRegion(clsDrawTarget* target, const clsRegion& region, int32_t fillStyle, int32_t colour);
// Paints a border frameWidth by frameHeight (in the target's scale, at least
// one pixel each) along the inside of the region's outline, through
// modGDI::gdiFrameRegion.
bool kvqFrameRegion(clsDrawTarget* target, const clsRegion& region, int32_t fillStyle, int32_t colour,
                    int32_t frameWidth, int32_t frameHeight);

} // namespace modGraphics
