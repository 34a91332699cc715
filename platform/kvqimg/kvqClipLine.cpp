/*
 * Clipping takes two stages: integer geometry decides whether the segment reaches the box, then
 * floating-point Liang-Barsky computes the end points. Rounding can therefore shift an end point
 * slightly but never change the answer.
 */
#include "platform/kvqimg/kvqImg.h"

#include <algorithm>
#include <cmath>

namespace kvqimg {

namespace {

using i128 = __int128;

// Sign of the cross product (b - a) x (c - a), exact.
int orientation(int64_t ax, int64_t ay, int64_t bx, int64_t by, int64_t cx, int64_t cy)
{
    // Coordinate differences reach 2^32 and their products 2^64, too large for int64_t.
    const i128 v = static_cast<i128>(bx - ax) * (cy - ay) - static_cast<i128>(by - ay) * (cx - ax);
    return (v > 0) - (v < 0);
}

// A bounding-box test, valid only for a point already known to be collinear with the segment.
bool onSegment(int64_t ax, int64_t ay, int64_t bx, int64_t by, int64_t px, int64_t py)
{
    return std::min(ax, bx) <= px && px <= std::max(ax, bx) && std::min(ay, by) <= py && py <= std::max(ay, by);
}

// Differing orientations on both sides mean a crossing. Collinear overlaps and segments shrunk to
// a point fall through to the onSegment tests.
bool segmentsMeet(int64_t ax, int64_t ay, int64_t bx, int64_t by, int64_t cx, int64_t cy, int64_t dx, int64_t dy)
{
    const int o1 = orientation(ax, ay, bx, by, cx, cy);
    const int o2 = orientation(ax, ay, bx, by, dx, dy);
    const int o3 = orientation(cx, cy, dx, dy, ax, ay);
    const int o4 = orientation(cx, cy, dx, dy, bx, by);
    if (o1 != o2 && o3 != o4)
        return true;
    return (o1 == 0 && onSegment(ax, ay, bx, by, cx, cy)) || (o2 == 0 && onSegment(ax, ay, bx, by, dx, dy)) ||
           (o3 == 0 && onSegment(cx, cy, dx, dy, ax, ay)) || (o4 == 0 && onSegment(cx, cy, dx, dy, bx, by));
}

int32_t roundToInt(double v)
{
    const double r = std::nearbyint(v); // the default rounding mode: half to even
    // Clamping comes first because converting an out-of-range double to int32_t is undefined.
    return static_cast<int32_t>(std::clamp(r, -2147483648.0, 2147483647.0));
}

} // namespace

int32_t kvqClipLine(int32_t xMin, int32_t yMin, int32_t xMax, int32_t yMax, int32_t x1, int32_t y1, int32_t x2,
                    int32_t y2, int32_t& outX1, int32_t& outY1, int32_t& outX2, int32_t& outY2)
{
    // Set before any return, so each answer of 1 leaves the segment unchanged.
    outX1 = x1;
    outY1 = y1;
    outX2 = x2;
    outY2 = y2;
    if (xMax < xMin || yMax < yMin)
        return 1;
    auto inside = [&](int64_t x, int64_t y) { return xMin <= x && x <= xMax && yMin <= y && y <= yMax; };
    bool touches = inside(x1, y1) || inside(x2, y2);
    const int64_t corners[4][2] = {{xMin, yMin}, {xMax, yMin}, {xMax, yMax}, {xMin, yMax}};
    for (int k = 0; k < 4 && !touches; ++k) {
        const auto& a = corners[k];
        const auto& b = corners[(k + 1) % 4];
        touches = segmentsMeet(x1, y1, x2, y2, a[0], a[1], b[0], b[1]);
    }
    if (!touches)
        return 1;

    // Liang-Barsky for the clipped end points.
    const double dx = static_cast<double>(x2) - x1;
    const double dy = static_cast<double>(y2) - y1;
    double t0 = 0.0;
    double t1 = 1.0;
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {static_cast<double>(x1) - xMin, static_cast<double>(xMax) - x1,
                         static_cast<double>(y1) - yMin, static_cast<double>(yMax) - y1};
    for (int k = 0; k < 4; ++k) {
        // Parallel to this edge; the touch test has already ruled out a segment lying beyond it.
        if (p[k] == 0.0)
            continue;
        const double t = q[k] / p[k];
        // Negative p enters the box, positive p leaves it. For (-10, 5)-(20, 5) and x in 0..10, t0
        // = -10 / -30 = 1/3 and t1 = 20 / 30 = 2/3, giving x = 0 and 10.
        if (p[k] < 0.0)
            t0 = std::max(t0, t);
        else
            t1 = std::min(t1, t);
    }
    if (t0 > t1)
        t0 = t1; // a grazing touch lost to rounding: keep one point
    outX1 = roundToInt(x1 + t0 * dx);
    outY1 = roundToInt(y1 + t0 * dy);
    outX2 = roundToInt(x1 + t1 * dx);
    outY2 = roundToInt(y1 + t1 * dy);
    return 0;
}

} // namespace kvqimg
