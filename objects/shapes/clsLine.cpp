/*
 * Keeps a straight line as two end points in the order given and derives its bounding box on
 * request; the regions and the update area build on that box, while hit tests go by the end
 * points. Moving, resizing and scaling use checked arithmetic, in which a coordinate whose new
 * value does not fit keeps its old one. Drawing goes either to the label printer service or to the
 * common line routine, the thumbnail draws an altered copy, and the ghost converts shifted end
 * points to pixels without touching the object.
 */
#include "objects/shapes/clsLine.h"

#include "core/taggedtext/modBufferIO.h"
#include "core/taggedtext/modBufferIOOldDocument.h"
#include "core/helpers/modMeasurements.h"
#include "graphics/clsDrawContext.h"
#include "graphics/geoLong.h"
#include "graphics/modColor.h"
#include "graphics/modGraphics.h"
#include "objects/infThermalOutput.h"
#include "objects/shapes/modShapeSupport.h"
#include "platform/gdi/gdiSurface.h"
#include "platform/runtime/rtError.h"
#include "platform/runtime/rtVariant.h"
#include "texts/modCLShare.h"
#include "texts/modServices.h"

using modShapeSupport::wholeMils;

namespace {
const QString kCrLf = QStringLiteral("\r\n");
constexpr int32_t kSquareEnds = 256;
} // namespace

QString clsLine::writeObject() const
{
    QString content = modBufferIO::writeValue(u"X1", m_x1);
    content += modBufferIO::writeValue(u"Y1", m_y1);
    content += modBufferIO::writeValue(u"X2", m_x2);
    content += modBufferIO::writeValue(u"Y2", m_y2);
    content += m_draw.writeObject() + kCrLf;
    return modBufferIO::writeElement(getSaveTag(), content);
}

bool clsLine::readObject(const QString& buffer)
{
    if (modBufferIO::isElementPresent(buffer, getSaveTag())) {
        // A coordinate that does not round to a whole number keeps its present value, unlike the
        // ellipse's angles, which become 0.
        const auto whole = [&](QStringView key) { return geoLong::round(modBufferIO::readValue(buffer, key)); };
        m_x1 = whole(u"X1").value_or(m_x1);
        m_y1 = whole(u"Y1").value_or(m_y1);
        m_x2 = whole(u"X2").value_or(m_x2);
        m_y2 = whole(u"Y2").value_or(m_y2);
    } else {
        const QString text = modBufferIO::convertPoundTags(buffer, u"COORDI", u"BoundingBox");
        // Locals are filled first and copied over on success, so a failed read cannot leave the
        // line with half of its coordinates replaced.
        int32_t x1 = m_x1, y1 = m_y1, x2 = m_x2, y2 = m_y2;
        if (modBufferIO::ReadR5LineBetween(text, u"BoundingBox", x1, y1, x2, y2)) {
            m_x1 = x1;
            m_y1 = y1;
            m_x2 = x2;
            m_y2 = y2;
        }
    }
    modShapeSupport::readOwnBlock(m_draw, buffer);
    // False means just that the text was empty; it does not tell whether coordinates were found.
    return !buffer.isEmpty();
}

bool clsLine::assignObject(const infPersistent& other)
{
    const auto* source = dynamic_cast<const clsLine*>(&other);
    if (!source)
        return false;
    if (source == this)
        return true;
    m_x1 = source->m_x1;
    m_x2 = source->m_x2;
    m_y1 = source->m_y1;
    m_y2 = source->m_y2;
    m_draw.assignObject(source->m_draw);
    return true;
}

void clsLine::setDrawProperties(const clsDrawProperties* draw)
{
    // Null gives the line the pen of a newly made object.
    const clsDrawProperties fresh;
    m_draw.assignObject(draw ? *draw : fresh);
}

std::optional<clsBoundingBox> clsLine::derivedBox() const
{
    // The difference is taken in 64 bits, since two int32_t ends can lie further apart than
    // int32_t can hold.
    const auto w = geoLong::abs(int64_t(m_x2) - m_x1);
    const auto h = geoLong::abs(int64_t(m_y2) - m_y1);
    // INT32_MAX is refused as well because 1 is added to each size below.
    if (!w || !h || *w == INT32_MAX || *h == INT32_MAX)
        return std::nullopt;
    // Both end cells count: x from 100 to 40 gives a difference of 60 and a box at 40 that is 61
    // wide. A level line thus gets height 1 and not 0.
    return clsBoundingBox(std::min(m_x1, m_x2), std::min(m_y1, m_y2), *w + 1, *h + 1);
}

BoundingBoxPtr clsLine::getBoundingBox() const
{
    const auto box = derivedBox();
    // A default box stands in when none can be derived, so the pointer is not null and
    // getUpdateArea can use it directly.
    return std::make_shared<clsBoundingBox>(box.value_or(clsBoundingBox()));
}

BoundingBoxPtr clsLine::getUpdateArea() const
{
    auto area = getBoundingBox();
    const int32_t w = wholeMils(m_draw.getDrawWidth());
    // The box follows the bare end points; the pen width is added so that a thick line is covered
    // too.
    area->expandCentered(w, w);
    return area;
}

ControlPointsPtr clsLine::getControlPoints() const
{
    auto points = std::make_shared<clsControlPoints>();
    points->addPoint(m_x1, m_y1);
    points->addPoint(m_x2, m_y2);
    return points;
}

void clsLine::move(int32_t dx, int32_t dy) { modify(dx, dy, dx, dy); }

void clsLine::modify(int32_t dx1, int32_t dy1, int32_t dx2, int32_t dy2)
{
    // Each coordinate is checked on its own: one whose sum does not fit stays, while the others
    // still change.
    if (const auto v = geoLong::add(m_x1, dx1))
        m_x1 = *v;
    if (const auto v = geoLong::add(m_y1, dy1))
        m_y1 = *v;
    if (const auto v = geoLong::add(m_x2, dx2))
        m_x2 = *v;
    if (const auto v = geoLong::add(m_y2, dy2))
        m_y2 = *v;
}

void clsLine::reshape(int32_t x, int32_t y, int32_t width, int32_t height)
{
    // The first point has to be in place before resize runs, which compares it with the second
    // point to choose the end that moves.
    m_x1 = x;
    m_y1 = y;
    resize(width, height);
}

void clsLine::resize(int32_t width, int32_t height)
{
    // In each direction the smaller coordinate stays and the larger is set anew, which keeps the
    // slant. From (50, 10) to (10, 40), x2 = 10 and y1 = 10 stay while x1 and y2 are recomputed.
    // On a tie the first point's coordinate is the one set.
    if (m_x1 < m_x2) {
        if (const auto v = geoLong::lastCell(m_x1, width))
            m_x2 = *v;
    } else if (const auto v = geoLong::lastCell(m_x2, width)) {
        m_x1 = *v;
    }
    if (m_y1 < m_y2) {
        if (const auto v = geoLong::lastCell(m_y1, height))
            m_y2 = *v;
    } else if (const auto v = geoLong::lastCell(m_y2, height)) {
        m_y1 = *v;
    }
}

void clsLine::rescale(double xScale, double yScale)
{
    // Scales about the origin, so the position changes along with the length: an end at 100 scaled
    // by 1.5 goes to 150.
    m_x1 = geoLong::round(m_x1 * xScale).value_or(m_x1);
    m_y1 = geoLong::round(m_y1 * yScale).value_or(m_y1);
    m_x2 = geoLong::round(xScale * m_x2).value_or(m_x2);
    m_y2 = geoLong::round(yScale * m_y2).value_or(m_y2);
}

bool clsLine::isPointOnObject(int32_t x, int32_t y) const
{
    return getControlPoints()->isPointOnControlLines(x, y, false);
}

bool clsLine::isRectOnObject(const clsBoundingBox* rectangle) const
{
    // A null rectangle hits nothing.
    return rectangle && rectangle->isLineInsideBoundingBox(m_x1, m_y1, m_x2, m_y2);
}

clsRegion clsLine::getWin32Region() const
{
    // The region is the whole box around the line. A slanted line leaves most of that box empty,
    // which is why the hit tests above use the end points.
    const auto box = derivedBox();
    return box ? box->getWin32Region() : clsRegion();
}

clsRegion clsLine::getWin32RegionInPixels(const clsScaleSurface* device) const
{
    const auto box = derivedBox();
    return box && device ? box->getWin32RegionInPixels(device) : clsRegion();
}

void clsLine::draw(clsDrawContext& context)
{
    const auto target = modShapeSupport::deviceOf(context);
    if (!target)
        return;
    if (context.isThermalPrinter()) {
        // An invisible line prints nothing.
        if (m_draw.getDrawPattern() == gdi::psNull)
            return;
        if (auto* thermal = modServices::Service<infThermalOutput>::get("Line.draw"))
            thermal->printLine(context, m_x1, m_y1, m_x2, m_y2, wholeMils(m_draw.getDrawWidth()),
                               m_draw.getDrawPattern());
        // Returns even when no printer service is found, so a label printer does not fall through
        // to the drawing below.
        return;
    }
    const int32_t colour = m_draw.getDrawColor();
    // Black is chosen in a local and passed on, so unlike the ellipse there is no property to
    // restore afterwards.
    const int32_t drawn = modShapeSupport::isBlackPanel(context) ? 0 : colour;
    modGraphics::kvqDrawLine(target.get(), m_x1, m_y1, m_x2, m_y2, m_draw.getDrawPattern(),
                             wholeMils(m_draw.getDrawWidth()), drawn, kSquareEnds);
}

void clsLine::drawThumbnailPicture(clsDrawContext& context)
{
    const auto target = modShapeSupport::deviceOf(context);
    if (!target)
        return;
    clsLine copy;
    copy.assignObject(*this);
    // The copy keeps the pen but gets its own ends: on a target of scale 200 by 100 it runs from
    // (5, 5) to (195, 95), whatever the slant of the line itself.
    copy.m_x1 = 5;
    copy.m_y1 = 5;
    copy.m_x2 = rt::cLng(target->scaleWidth() - 5);
    copy.m_y2 = rt::cLng(target->scaleHeight() - 5);
    copy.draw(context);
}

void clsLine::showGhostImage(const clsScaleSurface* canvas, gdi::Surface* dc, int32_t dx1, int32_t dy1, int32_t dx2,
                             int32_t dy2)
{
    const auto x1 = geoLong::add(m_x1, dx1);
    const auto y1 = geoLong::add(m_y1, dy1);
    const auto x2 = geoLong::add(m_x2, dx2);
    const auto y2 = geoLong::add(m_y2, dy2);
    // All four sums are tested before anything is stroked, so an overflow is reported and no ghost
    // appears.
    if (!x1 || !y1 || !x2 || !y2) {
        rt::raise(rt::errOverflow);
        modCLShare::reportError(QStringLiteral("showGhostImage"), rt::errOverflow);
        return;
    }
    if (!dc)
        return;
    // Held in a named variable so that it lasts until the stroke below, which uses the surface
    // taken from it.
    const modShapeSupport::GhostScale scale(canvas, dc);
    const clsScaleSurface* s = scale.surface();
    dc->strokeLine(modMeasurements::getPixelX(s, *x1), modMeasurements::getPixelY(s, *y1),
                   modMeasurements::getPixelX(s, *x2), modMeasurements::getPixelY(s, *y2));
}

bool clsLine::setProperty(int32_t id, const QVariant& value)
{
    int32_t v = 0;
    switch (id) {
    case pidPenColor:
        // The present value goes in and the property is written back just when the helper returns
        // true; the other two cases work the same way.
        v = m_draw.getDrawColor();
        if (!modShapeSupport::storeWhole(v, value))
            return false;
        m_draw.setDrawColor(v);
        return true;
    case pidOutlinePattern:
        v = m_draw.getDrawPattern();
        if (!modShapeSupport::storeWhole(v, value))
            return false;
        m_draw.setDrawPattern(v);
        return true;
    case pidOutlineWidth: {
        double w = m_draw.getDrawWidth();
        if (!modShapeSupport::storeDouble(w, value))
            return false;
        m_draw.setDrawWidth(w);
        return true;
    }
    default:
        return false;
    }
}

QVariant clsLine::getProperty(int32_t id) const
{
    switch (id) {
    case pidPenColor:
        return m_draw.getDrawColor();
    case pidFillColor:
        // A line has no fill, yet reading its fill colour gives a white passed through modColor;
        // setProperty does not accept this id.
        return static_cast<int32_t>(modColor::getUnreservedColor(gdi::rgb(255, 255, 255)));
    case pidOutlinePattern:
        return m_draw.getDrawPattern();
    case pidOutlineWidth:
        return m_draw.getDrawWidth();
    default:
        return {};
    }
}

bool clsLine::isPropertyEditable(int32_t id) const
{
    // These are the ids setProperty accepts, so a new pen property has to be added in both places
    // and in getProperty.
    return id == pidPenColor || id == pidOutlinePattern || id == pidOutlineWidth;
}
