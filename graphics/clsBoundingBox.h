#pragma once
// The axis-aligned box used for every position and size: X, Y, Width and
// Height as 32-bit whole numbers with inclusive edges (XMax = X + Width - 1,
// YMax = Y + Height - 1). The unit is the caller's (mils for design objects).
// A new box is 1 by 1 at the origin; a box whose four fields are 0 counts as
// uninitialised. Stored as the block "BoundingBox" with X, Y, Width, Height.
//
// Arithmetic is 32-bit: a step whose result leaves that range is skipped and
// the operation goes on. Rounding is half to even. Operations that take
// another box by pointer accept no box (nullptr) as the originals did.
#include "core/taggedtext/infPersistent.h"
#include "graphics/clsRegion.h"

#include <QPoint>
#include <array>
#include <cstdint>
#include <memory>

class clsBlockItems;
class clsControlPoints;
class clsPoint;
class clsPreciseRect;
class clsScaleSurface;

class clsBoundingBox : public infPersistent {
public:
    clsBoundingBox() = default;
    clsBoundingBox(int32_t x, int32_t y, int32_t width, int32_t height)
        : m_x(x), m_y(y), m_width(width), m_height(height)
    {
    }

    QString className() const override { return QStringLiteral("clsBoundingBox"); }

    void setX(int32_t v) { m_x = v; }
    int32_t getX() const { return m_x; }
    void setY(int32_t v) { m_y = v; }
    int32_t getY() const { return m_y; }
    void setWidth(int32_t v) { m_width = v; }
    int32_t getWidth() const { return m_width; }
    void setHeight(int32_t v) { m_height = v; }
    int32_t getHeight() const { return m_height; }
    int32_t getXMin() const { return m_x; }
    int32_t getYMin() const { return m_y; }
    // 0 when X + Width (Y + Height) leaves 32 bits.
    int32_t getXMax() const;
    int32_t getYMax() const;
    double getArea() const { return double(m_width) * double(m_height); }
    bool getIsUninitialized() const { return m_x == 0 && m_y == 0 && m_width == 0 && m_height == 0; }

    void setBounds(int32_t x, int32_t y, int32_t width, int32_t height);
    // Width = xmax - xmin + 1; corners in the wrong order give a size of 0 or
    // below. A size that overflows stays as it was.
    void setCornerPoints(int32_t xmin, int32_t ymin, int32_t xmax, int32_t ymax);
    void moveTo(int32_t x, int32_t y);
    void resize(int32_t width, int32_t height);
    void resizeProportionally(int32_t width, int32_t height);
    void initializeObject() { setBounds(0, 0, 1, 1); }

    // Method 2 multiplies X, Y, Width and Height by ratio, method 1 divides
    // them (whole numbers); any other method does nothing.
    void scaleBox(int32_t method, int32_t ratio);
    // As scaleBox on the size alone, placed again around the former centre.
    void scaleCentered(int32_t method, int32_t ratio);
    // The size becomes |Width + change| by |Height + change| around the centre.
    void expandCentered(int32_t widthChange, int32_t heightChange);
    // Shrinks by percent (clamped to 0..100) of each side around the centre.
    void shrinkCenteredBy(double percent);
    // The size grows by twice the offsets' spread, around the centre.
    void modifyCentered(int32_t dxmin, int32_t dymin, int32_t dxmax, int32_t dymax);
    void expandCenteredProprtionally(int32_t widthChange, int32_t heightChange);
    void modifyCenteredProprtionally(int32_t dxmin, int32_t dymin, int32_t dxmax, int32_t dymax);

    // Moves each edge by its offset; crossed edges are exchanged, so the box
    // always ends at least 1 by 1.
    void modifyBox(int32_t dxmin, int32_t dymin, int32_t dxmax, int32_t dymax);
    // Grows at the right and bottom; the larger change leads and the other
    // follows the aspect ratio (a tie lets the height lead).
    void expandProportionally(int32_t widthChange, int32_t heightChange);
    // An edge change keeping the aspect ratio; the flags keep the left (top)
    // edge where its offset puts it and let the opposite edge follow.
    void modifyProportionally(int32_t dxmin, int32_t dymin, int32_t dxmax, int32_t dymax, bool keepLeft,
                              bool keepTop);
    // The edge change of a resize handle: mask 3 centred and proportional,
    // 2 centred, 1 proportional, any other value (Alt included) plain.
    void modifyConsideringShiftMask(int16_t shiftMask, int32_t dxmin, int32_t dymin, int32_t dxmax, int32_t dymax,
                                    bool keepLeft, bool keepTop);

    void unionWith(const clsBoundingBox* other);
    bool isSameAs(const clsBoundingBox* other) const;
    // True when the boxes share a cell; no box is reported and gives False.
    bool intersectsWith(const clsBoundingBox* other) const;
    bool liesWithin(const clsBoundingBox* enclosing) const;
    void normalizeBox();
    // Shrinks to the limit's size where larger and moves inside it. The four
    // constraint operations do nothing without a limit and report overflow.
    void constrainToBoundingBox(const clsBoundingBox* limit);
    void constrainToBoxPreservingAspect(const clsBoundingBox* limit);
    // Cuts to the part inside the limit; a box wholly outside becomes one
    // cell on the limit's nearest edge.
    void cropToBox(const clsBoundingBox* limit);
    void cropToBoxPreservingAspect(const clsBoundingBox* limit);
    std::shared_ptr<clsBoundingBox> getBoundsConstrainedToBox(const clsBoundingBox* limit, bool keepAspect) const;
    // How far this box lies right of (below) the target: alignment 1 by the
    // left (top) edges, 2 by the centres, 3 by the right (bottom) edges, 0
    // otherwise. A missing target or an overflow is reported and gives 0.
    int32_t getHorizontalOffset(const clsBoundingBox* target, int32_t alignment) const;
    int32_t getVerticalOffset(const clsBoundingBox* target, int32_t alignment) const;
    // Moves onto the reference: left (top) edges together when the flag is
    // set, else right (bottom) edges.
    void alignWith(const clsBoundingBox* reference, bool left, bool top);

    void assignObject(const clsBoundingBox* source);
    bool assignObject(const infPersistent& other) override;
    QString getSaveTag() const override { return QStringLiteral("BoundingBox"); }
    QString writeObject() const override;
    // Reads the first X, Y, Width and Height items, rounded; a missing item
    // gives 0, so a text without them leaves an uninitialised box. False when
    // none of the four is present.
    bool readObject(const QString& buffer) override;
    // The same reading from the items of a walked text.
    bool readFrom(const clsBlockItems& items);

    // Regions, hit tests and geometry.

    // A rectangular region from (XMin, YMin) to (XMax + 1, YMax + 1) in the
    // box's own units; no region on overflow.
    clsRegion getWin32Region() const;
    // The region of the box converted to the surface's device pixels.
    clsRegion getWin32RegionInPixels(const clsScaleSurface* surface) const;
    bool isPointInsideBoundingBox(int32_t x, int32_t y) const;
    bool isLineInsideBoundingBox(int32_t x1, int32_t y1, int32_t x2, int32_t y2) const;
    // The four corners clockwise from the top-left.
    std::shared_ptr<clsControlPoints> getControlPoints() const;
    std::shared_ptr<clsPoint> getCenterPoint() const;
    // The 3 by 3 anchor grid row by row from the top-left: anchor n of the
    // numbering 1 to 9 is element n - 1.
    std::array<std::shared_ptr<clsPoint>, 9> getAnchorPoints() const;
    // The anchor that the alignments (0 left/top, 1 centre, 2 right/bottom)
    // select for an object rotated counter-clockwise by angle (0, 90, 180;
    // any other angle is taken as 270); (0, 0) for alignments outside 0..2.
    std::shared_ptr<clsPoint> getRefPoint(int32_t angle, int32_t horizontalAlignment, int32_t verticalAlignment) const;
    int32_t getRadiusX() const;
    int32_t getRadiusY() const;
    // The distance from the centre to the inscribed ellipse at angle degrees.
    double getRadiusOfCurvature(double angle) const;
    // The point of the inscribed ellipse at angle degrees; direction 0 counts
    // counter-clockwise on the screen, 1 clockwise; any other direction
    // leaves Y at 0.
    std::shared_ptr<clsPoint> getArcPoint(int32_t angle, int32_t direction) const;
    // The rectangle through the centres of the corner cells.
    std::shared_ptr<clsPreciseRect> getMathematicalRect() const;
    // The box in the surface's device pixels; (0, 0, 1, 1) without a surface.
    std::shared_ptr<clsBoundingBox> getBoxInPixels(const clsScaleSurface* surface) const;
    // The pixel box moved by the screen position of the window that shows
    // the surface (its caller maps the window's origin to the screen); the
    // pixel box itself at the origin (0, 0).
    std::shared_ptr<clsBoundingBox> getScreenAbsoluteBox(const clsScaleSurface* surface,
                                                         const QPoint& windowOrigin = QPoint()) const;
    // Takes the surface's scale origin and extents, rounded. Always True.
    bool readDeviceBounds(const clsScaleSurface* surface);
    // The four fields converted between measuring units (codes of
    // modMeasurements), each rounded.
    std::shared_ptr<clsBoundingBox> getBoxInMeasuringUnits(int32_t fromUnit, int32_t toUnit) const;

    bool operator==(const clsBoundingBox& o) const
    {
        return m_x == o.m_x && m_y == o.m_y && m_width == o.m_width && m_height == o.m_height;
    }

private:
    // Puts a box of the given size around a centre taken before the change.
    void placeAround(double cx, double cy, int32_t width, int32_t height);

    int32_t m_x = 0;
    int32_t m_y = 0;
    int32_t m_width = 1;
    int32_t m_height = 1;
};

using BoundingBoxPtr = std::shared_ptr<clsBoundingBox>;
