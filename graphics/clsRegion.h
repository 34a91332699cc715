#pragma once
// An area of device pixels, as fills, frames, hit tests and clipping use it.
// A default region is "no region" (what a failed region maker answers); a
// made region may still be empty. Regions are values: nobody deletes them.
// Pixel (x, y) is the unit square from (x, y) to (x + 1, y + 1), so a
// rectangular region from (0, 0) to (10, 10) covers the pixels 0 to 9.
#include <QPainterPath>
#include <QRect>
#include <QRegion>
#include <cstdint>

class clsRegion {
public:
    // How two regions combine: 1 a and b, 2 a or b, 3 either but not both,
    // 4 a without b, 5 a; documents and templates store these numbers.
    enum class CombineMode : int32_t {
        intersect = 1,
        unite = 2,
        exclusiveOr = 3,
        subtract = 4,
        copy = 5,
    };
    static constexpr CombineMode rgnAnd = CombineMode::intersect;
    static constexpr CombineMode rgnOr = CombineMode::unite;
    static constexpr CombineMode rgnXor = CombineMode::exclusiveOr;
    static constexpr CombineMode rgnDiff = CombineMode::subtract;
    static constexpr CombineMode rgnCopy = CombineMode::copy;
    // The mode of a stored number: 0 or less is copy; any other number is
    // kept as it stands (one that names no mode combines into no region).
    static CombineMode combineModeOf(int32_t stored)
    {
        return stored <= 0 ? rgnCopy : static_cast<CombineMode>(stored);
    }
    static int32_t storedValueOf(CombineMode mode) { return static_cast<int32_t>(mode); }
    // Fill modes of polygon regions.
    enum FillMode : int32_t {
        fmAlternate = 1,
        fmWinding = 2,
    };

    clsRegion() = default;
    explicit clsRegion(const QPainterPath& path) : m_path(path), m_valid(true) {}

    // The rectangle between two corners (in any order); the right and bottom
    // coordinates lie outside the region.
    static clsRegion rectangle(int32_t x1, int32_t y1, int32_t x2, int32_t y2);
    // The ellipse inscribed in that rectangle.
    static clsRegion ellipse(int32_t x1, int32_t y1, int32_t x2, int32_t y2);
    // The rectangle with corners rounded by ellipses of cornerWidth by
    // cornerHeight.
    static clsRegion roundRect(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t cornerWidth,
                               int32_t cornerHeight);
    // The polygon through the points; no region for an unknown fill mode.
    static clsRegion polygon(const QPolygon& points, int32_t fillMode);

    bool isValid() const { return m_valid; }
    explicit operator bool() const { return m_valid; }
    bool isEmpty() const { return !m_valid || m_path.isEmpty(); }
    const QPainterPath& path() const { return m_path; }
    QRect boundingRect() const;
    // True when the pixel's centre lies inside.
    bool containsPixel(int32_t x, int32_t y) const;
    // The region as pixels, for window masks.
    QRegion toQRegion() const;
    static clsRegion fromQRegion(const QRegion& region);

    void reset() { *this = clsRegion(); }

    // No region when a (or, except for copy, b) is no region or the mode is
    // unknown.
    static clsRegion combine(const clsRegion& a, const clsRegion& b, CombineMode mode);

    // Equal when both are no region, or both cover the same pixels.
    bool operator==(const clsRegion& other) const;

private:
    QPainterPath m_path;
    bool m_valid = false;
};
