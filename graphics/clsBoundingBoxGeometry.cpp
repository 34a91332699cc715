// The regions, hit tests, anchor and ellipse geometry and device conversions
// of the bounding box.
#include "graphics/clsBoundingBox.h"

#include "core/helpers/clsScaleSurface.h"
#include "core/helpers/modMeasurements.h"
#include "graphics/clsControlPoints.h"
#include "graphics/clsPoint.h"
#include "graphics/clsPreciseRect.h"
#include "graphics/geoLong.h"
#include "graphics/modGeometryErrors.h"
#include "graphics/modGraphicsRegions.h"
#include "graphics/modLineClip.h"
#include "platform/runtime/rtError.h"

#include <cmath>

namespace {

// The fifteen-digit value the angle conversions have always used.
constexpr double kPi = 3.14159265358979;

// Adds in double, so two edges near the 32-bit limits cannot overflow. An exact half goes to the
// even neighbour: edges 0 and 9 give 4.5 and so 4, edges 0 and 11 give 5.5 and so 6.
int32_t roundedMidpoint(int32_t a, int32_t b)
{
    return geoLong::round((double(a) + double(b)) / 2.0).value_or(0);
}

std::shared_ptr<clsPoint> midpoint(const clsPoint& a, const clsPoint& b)
{
    return std::make_shared<clsPoint>(roundedMidpoint(a.getX(), b.getX()), roundedMidpoint(a.getY(), b.getY()));
}

} // namespace

// Works from the checked sums rather than getXMax and getYMax, whose 0 on overflow could not be
// told from a real edge at 0.
clsRegion clsBoundingBox::getWin32Region() const
{
    const auto xmax = geoLong::lastCell(m_x, m_width);
    const auto ymax = geoLong::lastCell(m_y, m_height);
    if (!xmax || !ymax)
        return clsRegion();
    // The region's right and bottom edges are exclusive, hence one past the last cell: X 10 and
    // Width 5 end at cell 14 and give 15. A box whose last cell is the largest 32-bit number fails
    // here and gives no region.
    const auto right = geoLong::add(*xmax, 1);
    const auto bottom = geoLong::add(*ymax, 1);
    if (!right || !bottom)
        return clsRegion();
    return clsRegion::rectangle(m_x, m_y, *right, *bottom);
}

clsRegion clsBoundingBox::getWin32RegionInPixels(const clsScaleSurface* surface) const
{
    return modGraphics::kvqCreateRectRgn(surface, getXMin(), getYMin(), getXMax(), getYMax());
}

// All four edges belong to the box, so a new box contains just the point (0, 0). A width or height
// of 0 puts the last cell before the first, and no point matches.
bool clsBoundingBox::isPointInsideBoundingBox(int32_t x, int32_t y) const
{
    return getXMin() <= x && x <= getXMax() && getYMin() <= y && y <= getYMax();
}

bool clsBoundingBox::isLineInsideBoundingBox(int32_t x1, int32_t y1, int32_t x2, int32_t y2) const
{
    return modLineClip::segmentTouchesRect(getXMin(), getYMin(), getXMax(), getYMax(), x1, y1, x2, y2);
}

// The corners are new point objects; changing them does not change the box. The list holds four
// points without repeating the first, so a caller that wants the fourth side must ask for a closed
// outline.
std::shared_ptr<clsControlPoints> clsBoundingBox::getControlPoints() const
{
    auto points = std::make_shared<clsControlPoints>();
    const int32_t xmax = getXMax();
    const int32_t ymax = getYMax();
    points->addPoint(getXMin(), getYMin());
    points->addPoint(xmax, getYMin());
    points->addPoint(xmax, ymax);
    points->addPoint(getXMin(), ymax);
    return points;
}

// Takes the middle of the inclusive edges, not X + Width / 2: X 0 and Width 10 span cells 0 to 9
// and give 4.
std::shared_ptr<clsPoint> clsBoundingBox::getCenterPoint() const
{
    return std::make_shared<clsPoint>(roundedMidpoint(getXMin(), getXMax()), roundedMidpoint(getYMin(), getYMax()));
}

std::array<std::shared_ptr<clsPoint>, 9> clsBoundingBox::getAnchorPoints() const
{
    std::array<std::shared_ptr<clsPoint>, 9> a;
    const clsPoint c1(getXMin(), getYMin()), c2(getXMax(), getYMin()), c3(getXMax(), getYMax()),
        c4(getXMin(), getYMax());
    a[0] = std::make_shared<clsPoint>(c1);
    a[1] = midpoint(c1, c2);
    a[2] = std::make_shared<clsPoint>(c2);
    a[6] = std::make_shared<clsPoint>(c4);
    a[7] = midpoint(c4, c3);
    a[8] = std::make_shared<clsPoint>(c3);
    // The middle row from the rounded top and bottom rows.
    a[3] = midpoint(*a[0], *a[6]);
    // Both inputs share one X, and the midpoint of two equal numbers is that number, so this
    // anchor agrees with getCenterPoint.
    a[4] = midpoint(*a[1], *a[7]);
    a[5] = midpoint(*a[2], *a[8]);
    return a;
}

std::shared_ptr<clsPoint> clsBoundingBox::getRefPoint(int32_t angle, int32_t horizontalAlignment,
                                                      int32_t verticalAlignment) const
{
    // Widened to 64 bits so that the products below cannot overflow, whatever alignment is passed
    // in.
    const int64_t h = horizontalAlignment;
    const int64_t v = verticalAlignment;
    int64_t anchor;
    // Each branch turns the alignment pair into a row and a column of the grid, as 3 * row +
    // column + 1. Left and top (0, 0) select anchor 1 at angle 0, 7 (bottom-left) at 90, 9
    // (bottom-right) at 180 and 3 (top-right) at any other angle.
    if (angle == 0)
        anchor = 3 * v + h + 1;
    else if (angle == 90)
        anchor = 3 * (2 - h) + v + 1;
    else if (angle == 180)
        anchor = 3 * (2 - v) + (2 - h) + 1;
    else
        anchor = 3 * h + (2 - v) + 1;
    // Alignments outside 0..2 may still land on 1..9 by their sum; only the
    // anchor number decides, as it always has.
    if (anchor < 1 || anchor > 9)
        return std::make_shared<clsPoint>();
    return getAnchorPoints()[size_t(anchor - 1)];
}

// Half the distance between the centres of the outer cells, so Width 10 gives 9 / 2 = 4.5 and so
// 4, and Width 1 gives 0. The subtraction is done in double to avoid overflow, and the absolute
// value keeps the radius from going negative when the size is below 1.
int32_t clsBoundingBox::getRadiusX() const
{
    return geoLong::round(std::fabs((double(getXMax()) - getXMin()) / 2.0)).value_or(0);
}

int32_t clsBoundingBox::getRadiusY() const
{
    return geoLong::round(std::fabs((double(getYMax()) - getYMin()) / 2.0)).value_or(0);
}

// Uses the polar form of the ellipse around its centre: the result is the X radius at 0 degrees
// and the Y radius at 90. With radii 4 and 3, 45 degrees gives 12 / sqrt(12.5), about 3.39.
double clsBoundingBox::getRadiusOfCurvature(double angle) const
{
    const double rx = getRadiusX();
    const double ry = getRadiusY();
    // A box too thin to have both radii has no ellipse; with both at 0 the division below would be
    // 0 by 0.
    if (rx == 0 || ry == 0)
        return 0.0;
    // The whole-degree angle modulo 360 keeps its sign, as the runtime's Mod.
    const double degrees = std::fmod(rt::roundHalfEven(angle), 360.0);
    const double t = degrees * kPi / 180.0;
    const double c = ry * std::cos(t);
    const double s = rx * std::sin(t);
    return rx * ry / std::sqrt(c * c + s * s);
}

// Goes from the rounded centre along the angle by the radius at that angle. Y grows downwards, so
// counter-clockwise subtracts the sine: centre (10, 10), radius 4 and 90 degrees give (10, 6) for
// direction 0 and (10, 14) for direction 1. Callers must expect nullptr when a coordinate
// overflows.
std::shared_ptr<clsPoint> clsBoundingBox::getArcPoint(int32_t angle, int32_t direction) const
{
    const double r = getRadiusOfCurvature(angle);
    const double t = (angle % 360) * kPi / 180.0;
    const auto centre = getCenterPoint();
    const auto x = geoLong::round(std::cos(t) * r + centre->getX());
    std::optional<int32_t> y = 0;
    if (direction == 0)
        y = geoLong::round(centre->getY() - r * std::sin(t));
    else if (direction == 1)
        y = geoLong::round(r * std::sin(t) + centre->getY());
    if (!x || !y) {
        modGeometryErrors::report(QStringLiteral("getArcPoint"), rt::errOverflow);
        return nullptr;
    }
    return std::make_shared<clsPoint>(*x, *y);
}

// The centre of a cell lies half a unit inside it, so the extent is one less than the cell count:
// X 0 and Width 10 run from 0.5 to 9.5. The sums are in double and cannot overflow.
std::shared_ptr<clsPreciseRect> clsBoundingBox::getMathematicalRect() const
{
    return std::make_shared<clsPreciseRect>(m_x + 0.5, m_y + 0.5, double(m_width) - 1.0, double(m_height) - 1.0);
}

std::shared_ptr<clsBoundingBox> clsBoundingBox::getBoxInPixels(const clsScaleSurface* surface) const
{
    auto box = std::make_shared<clsBoundingBox>();
    // Converts the edges, not the size, and lets setCornerPoints count the cells between them:
    // pixel edges 3 and 7 give a width of 5.
    box->setCornerPoints(modMeasurements::getPixelX(surface, getXMin()), modMeasurements::getPixelY(surface, getYMin()),
                         modMeasurements::getPixelX(surface, getXMax()), modMeasurements::getPixelY(surface, getYMax()));
    return box;
}

std::shared_ptr<clsBoundingBox> clsBoundingBox::getScreenAbsoluteBox(const clsScaleSurface* surface,
                                                                     const QPoint& windowOrigin) const
{
    auto box = getBoxInPixels(surface);
    const auto x = geoLong::add(box->getX(), windowOrigin.x());
    const auto y = geoLong::add(box->getY(), windowOrigin.y());
    // Moves on both axes or on neither; if one sum overflows, the box stays at its pixel position.
    if (x && y)
        box->moveTo(*x, *y);
    return box;
}

// Without a surface the box keeps its fields. Each field is also taken on its own, so one that
// does not fit 32 bits keeps its former value while the others are replaced.
bool clsBoundingBox::readDeviceBounds(const clsScaleSurface* surface)
{
    if (!surface)
        return true;
    if (const auto v = geoLong::round(surface->scaleLeft()))
        m_x = *v;
    if (const auto v = geoLong::round(surface->scaleTop()))
        m_y = *v;
    if (const auto v = geoLong::round(surface->scaleWidth()))
        m_width = *v;
    if (const auto v = geoLong::round(surface->scaleHeight()))
        m_height = *v;
    return true;
}

std::shared_ptr<clsBoundingBox> clsBoundingBox::getBoxInMeasuringUnits(int32_t fromUnit, int32_t toUnit) const
{
    auto box = std::make_shared<clsBoundingBox>();
    // Goes through mils as the common unit. The fallback applies on overflow alone and matches the
    // fields of a new box; a width far below one target unit still rounds to 0.
    const auto convert = [&](int32_t value, int32_t fallback) {
        const double mils = modMeasurements::convertToMils(fromUnit, value);
        return geoLong::round(modMeasurements::convertFromMils(mils, toUnit)).value_or(fallback);
    };
    box->setBounds(convert(m_x, 0), convert(m_y, 0), convert(m_width, 1), convert(m_height, 1));
    return box;
}
