// Regions, hit tests, drawing and ghost outlines of the ellipse.
#include "core/helpers/modMeasurements.h"
#include "graphics/clsDrawContext.h"
#include "graphics/clsDrawTarget.h"
#include "graphics/clsPoint.h"
#include "graphics/geoLong.h"
#include "graphics/modGraphics.h"
#include "graphics/modGraphicsRegions.h"
#include "objects/infThermalOutput.h"
#include "objects/shapes/clsEllipse.h"
#include "objects/shapes/modShapeSupport.h"
#include "platform/gdi/gdiSurface.h"
#include "platform/runtime/rtError.h"
#include "platform/runtime/rtVariant.h"
#include "texts/modCLShare.h"
#include "texts/modServices.h"

#include <stdexcept>

namespace {

// Half the hit band: the outline region reaches this far outside and this far inside the arc, 200
// in all.
constexpr int32_t kBand = 100;
constexpr int32_t kSquareEnds = 256;
constexpr int32_t kInvisible = 5;
// With this pattern fillPie paints nothing; draw also sets it for a while once a gradient has done
// the filling.
constexpr int32_t kNoFill = 1;

// The elliptic region of the corners, each taken as edge + 0.5 rounded (an
// odd edge moves up by one); no region on overflow.
clsRegion ellipseInUnits(int32_t x1, int32_t y1, int32_t x2, int32_t y2)
{
    // Adding 0.5 makes the sum a double, so the largest int32_t cannot wrap before round checks
    // the range. An edge of 3 becomes 3.5 and then 4, while 4 becomes 4.5 and stays 4.
    const auto e = [](int32_t v) { return geoLong::round(v + 0.5); };
    const auto a = e(x1), b = e(y1), c = e(x2), d = e(y2);
    if (!a || !b || !c || !d)
        return {};
    return clsRegion::ellipse(*a, *b, *c, *d);
}

// Carries a runtime error number from the place of the throw to report, which tells it from other
// exceptions by its type.
struct Failure : std::runtime_error {
    explicit Failure(int32_t n) : std::runtime_error("ellipse"), number(n) {}
    int32_t number;
};

// Called from the catch blocks. A Failure sets the runtime error to its number before it is
// reported; other exceptions go to reportCaught as they are. The caller then returns its own empty
// or false result.
void report(const char* location, const std::exception& e)
{
    if (const auto* f = dynamic_cast<const Failure*>(&e)) {
        rt::raise(f->number);
        modCLShare::reportError(QString::fromLatin1(location), f->number);
    } else {
        modCLShare::reportCaught(QString::fromLatin1(location), &e);
    }
}

} // namespace

clsRegion clsEllipse::getWin32RegionInPixels(const clsScaleSurface* device) const
{
    try {
        if (!device)
            throw Failure(rt::errObjectNotSet);
        // Built in three steps: the full ellipse, cut down to the wedge between the angles, less
        // the inner ellipse. If one of the first two regions cannot be made the result is an
        // invalid region, which fillPie and the hit tests check for.
        clsRegion e = modGraphics::kvqCreateEllipticRgn(device, m_box.getXMin(), m_box.getYMin(), m_box.getXMax(),
                                                        m_box.getYMax());
        if (!e.isValid())
            return {};
        // With equal angles getArcFan returns no points, so a cut with it would have no wedge to
        // keep; the full ellipse goes through untouched.
        if (!areArcAnglesEqual()) {
            const clsRegion p = getArcFan(m_box)->getWin32RegionInPixels(device);
            if (!p.isValid())
                return {};
            e = clsRegion::combine(e, p, clsRegion::rgnAnd);
        }
        // An open arc is no pie, so nothing is taken away and its region is the whole wedge out to
        // the centre. That suits clipping, but hit tests on an arc use getOutlineRegion.
        if (isPie() && m_percentage != 0.0) {
            const auto inner = getInnerBoundingBox(m_box, roundedPercentage());
            const clsRegion i = modGraphics::kvqCreateEllipticRgn(device, inner->getXMin(), inner->getYMin(),
                                                                  inner->getXMax(), inner->getYMax());
            // Without a valid inner region the wedge stays whole; the hole is left out and the
            // rest is kept.
            if (i.isValid())
                e = clsRegion::combine(e, i, clsRegion::rgnDiff);
        }
        return e;
    } catch (const std::exception& e) {
        report("Ellipse.getWin32RegionInPixels", e);
        return {};
    }
}

clsRegion clsEllipse::getWin32RegionForBounds(const clsBoundingBox& box) const
{
    try {
        // The same construction as for pixels, but in the object's own units and for the box
        // passed in, so that getOutlineRegion can ask for a larger wedge with the same angles.
        clsRegion e = ellipseInUnits(box.getXMin(), box.getYMin(), box.getXMax(), box.getYMax());
        if (!e.isValid())
            return {};
        if (!areArcAnglesEqual()) {
            const clsRegion p = getArcFan(box)->getWin32Region();
            if (!p.isValid())
                return {};
            e = clsRegion::combine(e, p, clsRegion::rgnAnd);
        }
        if (isPie()) {
            // At percentage 0 both corners of the inner box fall on the centre point, since the
            // scaled radii are 0.
            const auto inner = getInnerBoundingBox(box, roundedPercentage());
            const clsRegion i = ellipseInUnits(inner->getXMin(), inner->getYMin(), inner->getXMax(), inner->getYMax());
            if (i.isValid())
                e = clsRegion::combine(e, i, clsRegion::rgnDiff);
        }
        return e;
    } catch (const std::exception& e) {
        report("Ellipse.getWin32RegionForBounds", e);
        return {};
    }
}

clsRegion clsEllipse::getWin32Region() const { return getWin32RegionForBounds(m_box); }

// The band 200 units wide along an arc. An arc less than 200 units across
// in a direction has no inner ellipse to take away: its band is the whole
// grown wedge, so small arcs stay easy to hit instead of depending on how
// a crossed box would be read.
clsRegion clsEllipse::getOutlineRegion() const
{
    try {
        // Checked sums, because a box near the end of the int32_t range would wrap when it grows
        // by the band.
        const auto x1 = geoLong::sub(m_box.getXMin(), kBand), y1 = geoLong::sub(m_box.getYMin(), kBand);
        const auto x2 = geoLong::add(m_box.getXMax(), kBand), y2 = geoLong::add(m_box.getYMax(), kBand);
        if (!x1 || !y1 || !x2 || !y2)
            throw Failure(rt::errOverflow);
        clsBoundingBox grown;
        grown.setCornerPoints(*x1, *y1, *x2, *y2);
        // The hit tests come here just for open arcs, so this is a wedge without a hole; the
        // angles limit the band to the drawn part of the ellipse.
        clsRegion o = getWin32RegionForBounds(grown);
        if (!o.isValid())
            return {};
        // Plain sums are enough for a box whose minimum does not exceed its maximum: XMin + 100 is
        // then at most XMax + 100, which was checked above, and XMax - 100 is at least XMin - 100.
        const int32_t ix1 = m_box.getXMin() + kBand, iy1 = m_box.getYMin() + kBand;
        const int32_t ix2 = m_box.getXMax() - kBand, iy2 = m_box.getYMax() - kBand;
        // A box from 0 to 150 would give an inner box from 100 to 50. For one from 1000 to 2000
        // the outer ellipse spans 900 to 2100 and the inner one 1100 to 1900.
        if (ix2 <= ix1 || iy2 <= iy1)
            return o;
        const clsRegion i = ellipseInUnits(ix1, iy1, ix2, iy2);
        if (!i.isValid())
            return {};
        return clsRegion::combine(o, i, clsRegion::rgnDiff);
    } catch (const std::exception& e) {
        report("getOutlineRegion", e);
        return {};
    }
}

bool clsEllipse::isPointOnObject(int32_t x, int32_t y) const
{
    try {
        // The plain region of an open arc is its whole wedge, so a click in the empty middle would
        // hit it; the band keeps hits near the line.
        const clsRegion r = isArc() ? getOutlineRegion() : getWin32Region();
        if (r.isValid())
            return r.containsPixel(x, y);
        // When no region can be made the bounding box decides, so the object can still be picked.
        return m_box.isPointInsideBoundingBox(x, y);
    } catch (const std::exception& e) {
        report("Ellipse.isPointOnObject", e);
        return false;
    }
}

bool clsEllipse::isRectOnObject(const clsBoundingBox* rectangle) const
{
    try {
        if (!rectangle)
            return false;
        const clsRegion r = isArc() ? getOutlineRegion() : getWin32Region();
        if (!r.isValid()) {
            const clsBoundingBox copy = m_box;
            return rectangle->intersectsWith(&copy);
        }
        // The sizes are subtracted as doubles: from -2000000000 to 2000000000 is 4000000000, too
        // much for int32_t.
        const QRectF area(rectangle->getXMin(), rectangle->getYMin(),
                          double(rectangle->getXMax()) - rectangle->getXMin(),
                          double(rectangle->getYMax()) - rectangle->getYMin());
        // QRectF calls an area empty when its width or height is zero or less, so such a rectangle
        // hits nothing on this path.
        return !area.isEmpty() && r.path().intersects(area);
    } catch (const std::exception& e) {
        report("Ellipse.isRectOnObject", e);
        return false;
    }
}

void clsEllipse::draw(clsDrawContext& context)
{
    // Pattern and colours are saved because the steps below change the object's own properties for
    // a while; drawPie and drawArc read them from the members and not from arguments.
    const int32_t pattern = m_fill.getfillPattern();
    const int32_t pen = m_draw.getDrawColor();
    const int32_t fill = m_fill.getFillColor();
    try {
        if (context.isThermalPrinter()) {
            // A label printer has no ellipse command: the ellipse goes as
            // it is drawn.
            if (auto* thermal = modServices::Service<infThermalOutput>::get("Ellipse.draw"))
                thermal->printShape(context, *this, m_box.getXMin(), m_box.getYMin(), m_box.getXMax(),
                                    m_box.getYMax(), m_draw.getDrawWidth());
            // Leaves before a property has been changed, so skipping the restore at the end is
            // harmless.
            return;
        }
        if (modShapeSupport::isBlackPanel(context)) {
            m_draw.setDrawColor(0);
            m_fill.setFillColor(0);
        }
        const auto target = modShapeSupport::deviceOf(context);
        if (!target)
            throw Failure(rt::errObjectNotSet);
        // An open arc encloses no area and gets no gradient. The other forms are painted here
        // first, then the pattern is set to no fill so that the calls below add just the outline
        // and do not cover the gradient.
        if (m_fill.getFillStyle() == 1 && !isArc()) {
            const clsGradientProperties& g = m_fill.getGradientProperties();
            modGraphics::kvqDrawGradientEllipse(target.get(), m_box.getXMin(), m_box.getYMin(), m_box.getXMax(),
                                                m_box.getYMax(), g.getStartColor(), g.getEndColor(),
                                                g.getGradientType(), m_start, m_end, m_direction, m_percentage);
            m_fill.setfillPattern(kNoFill);
        }
        if (isPie())
            drawPie(target.get(), m_box.getXMin(), m_box.getYMin(), m_box.getXMax(), m_box.getYMax());
        else
            modGraphics::kvqDrawEllipse(target.get(), m_box.getXMin(), m_box.getYMin(), m_box.getXMax(),
                                        m_box.getYMax(), m_draw.getDrawPattern(),
                                        modShapeSupport::wholeMils(m_draw.getDrawWidth()), m_draw.getDrawColor(),
                                        m_fill.getfillPattern(), m_fill.getFillColor(), m_start, m_end, m_direction);
    } catch (const std::exception& e) {
        report("Ellipse.draw", e);
    }
    // Stands after the catch block so that the user's pattern and colours come back after a
    // reported exception as well as after a normal run.
    m_fill.setfillPattern(pattern);
    m_draw.setDrawColor(pen);
    m_fill.setFillColor(fill);
}

void clsEllipse::drawPie(clsDrawTarget* target, int32_t xMin, int32_t yMin, int32_t xMax, int32_t yMax)
{
    try {
        clsBoundingBox box;
        box.setCornerPoints(xMin, yMin, xMax, yMax);
        const auto inner = getInnerBoundingBox(box, roundedPercentage());
        // The region filled comes from m_box, while the outlines follow the corners passed in, so
        // a caller has to pass the object's own corners for the two to agree, as draw does.
        fillPie(target, m_fill.getfillPattern(), m_fill.getFillColor());
        // No outer outline means no inner outline and no radial sides either; the fill already
        // painted stays.
        if (!drawArc(target, box))
            return;
        // A percentage such as 0.3 passes this test but rounds to 0; the inner box then has no
        // radius and drawArc returns without drawing.
        if (m_percentage != 0.0)
            drawArc(target, *inner);
        if (!areArcAnglesEqual()) {
            drawPieEdge(target, box, m_start);
            drawPieEdge(target, box, m_end);
        }
    } catch (const std::exception& e) {
        report("drawPie", e);
    }
}

void clsEllipse::fillPie(clsDrawTarget* target, int32_t fillPattern, int32_t fillColor)
{
    try {
        if (fillPattern == kNoFill)
            return;
        // The target also serves as the device for the conversion, so the region is in the pixels
        // of the surface it is painted on.
        const clsRegion region = getWin32RegionInPixels(target);
        if (region.isValid())
            modGraphics::kvqFillRegion(target, region, fillPattern, fillColor);
    } catch (const std::exception& e) {
        report("fillPie", e);
    }
}

bool clsEllipse::drawArc(clsDrawTarget* target, const clsBoundingBox& box)
{
    try {
        if (box.getRadiusX() == 0 || box.getRadiusY() == 0 || m_draw.getDrawPattern() == kInvisible)
            return false;
        // Passes no fill whatever the object's pattern is, because fillPie has already painted the
        // area and a filled inner outline would cover the hole of a ring.
        modGraphics::kvqDrawEllipse(target, box.getXMin(), box.getYMin(), box.getXMax(), box.getYMax(),
                                    m_draw.getDrawPattern(), modShapeSupport::wholeMils(m_draw.getDrawWidth()),
                                    m_draw.getDrawColor(), kNoFill, m_fill.getFillColor(), m_start, m_end,
                                    m_direction);
        return true;
    } catch (...) {
        // Failures are not reported here: the runtime error is cleared and the caller sees the
        // same false as for a shape with nothing to draw.
        rt::clearError();
        return false;
    }
}

void clsEllipse::drawPieEdge(clsDrawTarget* target, const clsBoundingBox& box, int32_t angle)
{
    const int32_t percentage = roundedPercentage();
    // At 100 the inner and outer arcs meet, so the side would have no length.
    if (percentage == 100)
        return;
    const auto edge = getPieEdge(box, angle, percentage, m_direction);
    // getPieEdge gives an empty set when the outer point fails and a single point when the inner
    // one does; neither makes a line.
    if (edge->getNumberOfPoints() < 2)
        return;
    // Points count from 1: the first lies on the outer arc, the second is the centre or the point
    // on the inner arc.
    const auto a = edge->getPoint(1);
    const auto b = edge->getPoint(2);
    modGraphics::kvqDrawLine(target, a->getX(), a->getY(), b->getX(), b->getY(), m_draw.getDrawPattern(),
                             modShapeSupport::wholeMils(m_draw.getDrawWidth()), m_draw.getDrawColor(), kSquareEnds);
}

void clsEllipse::showGhostImage(const clsScaleSurface* canvas, gdi::Surface* dc, int32_t dxMin, int32_t dyMin,
                                int32_t dxMax, int32_t dyMax)
{
    try {
        // Each edge has its own offset, so equal offsets for minimum and maximum show a move and
        // different ones a resize.
        const auto l = geoLong::add(m_box.getXMin(), dxMin), t = geoLong::add(m_box.getYMin(), dyMin);
        const auto r = geoLong::add(m_box.getXMax(), dxMax), b = geoLong::add(m_box.getYMax(), dyMax);
        if (!l || !t || !r || !b)
            throw Failure(rt::errOverflow);
        if (!dc)
            throw Failure(rt::errObjectNotSet);
        clsBoundingBox ghost;
        ghost.setCornerPoints(*l, *t, *r, *b);
        // Dragging an edge past its opposite swaps them: XMax 100 with an offset of -150 becomes
        // -50, left of an XMin of 0.
        ghost.normalizeBox();
        const modShapeSupport::GhostScale scale(canvas, dc);
        // From here on the geometry is in pixels; the inner box and the radial sides are derived
        // from the converted box and need no conversion of their own.
        const auto screen = ghost.getBoxInPixels(scale.surface());
        // At 100 the outer outline is the whole figure, whether arc or full ellipse.
        if (!drawGhostOutline(dc, *screen) || m_percentage == 100.0)
            return;
        if (m_percentage != 0.0)
            drawGhostOutline(dc, *getInnerBoundingBox(*screen, roundedPercentage()));
        if (!areArcAnglesEqual()) {
            drawGhostPieEdge(dc, *screen, m_start);
            drawGhostPieEdge(dc, *screen, m_end);
        }
    } catch (const std::exception& e) {
        report("showGhostImage", e);
    }
}

bool clsEllipse::drawGhostOutline(gdi::Surface* dc, const clsBoundingBox& box)
{
    try {
        if (box.getRadiusX() == 0 || box.getRadiusY() == 0)
            return false;
        return modGraphics::kvqDrawGhostArc(dc, &box, m_start, m_end, m_direction);
    } catch (...) {
        // As in drawArc, a failure ends quietly in false, and showGhostImage then leaves out the
        // inner outline and the sides.
        rt::clearError();
        return false;
    }
}

void clsEllipse::drawGhostPieEdge(gdi::Surface* dc, const clsBoundingBox& box, int32_t angle)
{
    try {
        const int32_t percentage = roundedPercentage();
        if (percentage == 100)
            return;
        const auto edge = getPieEdge(box, angle, percentage, m_direction);
        if (edge->getNumberOfPoints() < 2)
            return;
        const auto a = edge->getPoint(1);
        const auto b = edge->getPoint(2);
        dc->strokeLine(a->getX(), a->getY(), b->getX(), b->getY());
    } catch (const std::exception& e) {
        // Caught for each side on its own, so a failure on the first does not keep the second from
        // being drawn.
        report("drawGhostPieEdge", e);
    }
}

void clsEllipse::drawThumbnailPicture(clsDrawContext& context)
{
    const auto target = modShapeSupport::deviceOf(context);
    if (!target)
        return;
    // Works on a copy because reshape would otherwise move the object itself; assignObject brings
    // over the angles, percentage, fill and pen, so the small picture keeps the same form.
    clsEllipse copy;
    copy.assignObject(*this);
    copy.reshape(5, 5, rt::cLng(target->scaleWidth() - 5), rt::cLng(target->scaleHeight() - 5));
    copy.draw(context);
}
