#pragma once
// An ordered list of points describing a path: a line's end points, a box's
// corners, a polygon's outline. Positions run from 1 to the number of
// points. The list holds the caller's point objects themselves, so changing
// a point got from it changes the path. Stored as the block "ControlPoints"
// around the list form ("ArrayList" with one "Item" per point).
#include "core/taggedtext/infPersistent.h"
#include "graphics/clsPoint.h"
#include "graphics/clsRegion.h"

#include <QPoint>
#include <cstdint>
#include <memory>
#include <vector>

class clsBlockItems;
class clsBoundingBox;
class clsScaleSurface;
class QPainter;

class clsControlPoints : public infPersistent {
public:
    using PointList = std::vector<std::shared_ptr<clsPoint>>;
    // The distance in the path's unit within which a point counts as on it.
    static constexpr int32_t kHitTolerance = 20;

    QString className() const override { return QStringLiteral("clsControlPoints"); }

    // Appends the point itself. No point is reported and gives False.
    bool add(std::shared_ptr<clsPoint> point);
    // After position 1..count, or appended to an empty list; False otherwise.
    bool addAfter(int32_t position, std::shared_ptr<clsPoint> point);
    // Before position 1..count; appended above the count or to an empty
    // list; False below 1.
    bool addBefore(int32_t position, std::shared_ptr<clsPoint> point);
    bool addPoint(int32_t x, int32_t y);
    bool addPointAfter(int32_t position, int32_t x, int32_t y);
    bool addPointBefore(int32_t position, int32_t x, int32_t y);
    int32_t getNumberOfPoints() const { return static_cast<int32_t>(m_points.size()); }
    // The stored point, or nullptr outside 1..count.
    std::shared_ptr<clsPoint> getPoint(int32_t position) const;
    bool remove(int32_t position);

    // True when (x, y) lies within the hit tolerance of a segment; with
    // closed set and more than 2 points the closing segment counts too.
    bool isPointOnControlLines(int32_t x, int32_t y, bool closed) const;
    // True when a segment reaches into the rectangle; a missing rectangle is
    // reported and gives False.
    bool isRectOnControlLines(const clsBoundingBox* rectangle, bool closed) const;
    // Draws the path with the painter's pen, the points taken as device
    // pixels; closes it back to the first point when asked and it has more
    // than 2 points. Nothing for fewer than 2 points.
    void drawPath(QPainter* painter, bool close) const;
    // The polygon (alternate fill) through the points converted to the
    // surface's device pixels; no region for fewer than 2 points.
    clsRegion getWin32RegionInPixels(const clsScaleSurface* surface) const;
    // The polygon through the points in their own unit; no region for fewer
    // than 3 points.
    clsRegion getWin32Region() const;
    // Method 2 multiplies, method 1 divides (whole numbers) every point.
    void scalePoints(int32_t method, int32_t ratio);
    // Replaces every point by its device pixel on the surface ((0, 0)
    // without a surface).
    void convertToPixels(const clsScaleSurface* surface);
    // Device pixels moved by the screen position of the window showing the
    // surface (the device pixels at the origin (0, 0)).
    void convertToScreenCoordinates(const clsScaleSurface* surface, const QPoint& windowOrigin);

    // A copy made of new points; no source leaves the path unchanged.
    void assignObject(const clsControlPoints* source);
    bool assignObject(const infPersistent& other) override;
    QString getSaveTag() const override { return QStringLiteral("ControlPoints"); }
    QString writeObject() const override;
    // Replaces all points by those of the stored list. A list whose item
    // count disagrees with NumberOfItems, or that holds anything but points,
    // leaves the path empty; False then.
    bool readObject(const QString& buffer) override;
    // The same reading from the items of a walked text.
    bool readFrom(const clsBlockItems& items);

    // The list itself, not a copy.
    PointList& getControlPoints() { return m_points; }
    const PointList& getControlPoints() const { return m_points; }

private:
    bool isSegmentNear(const clsPoint& a, const clsPoint& b, int32_t x, int32_t y) const;

    PointList m_points;
};

using ControlPointsPtr = std::shared_ptr<clsControlPoints>;
