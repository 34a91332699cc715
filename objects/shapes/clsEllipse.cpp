/*
 * Stores, loads and copies the ellipse object and derives the point sets and inner box from which
 * its regions and radial sides are made. Loading sends angles and percentage through the setters,
 * so the geometry can count on a start in 0..359, an end in 0..360 and a percentage in 0..100.
 * Whether the object is a full ellipse, an open arc or a pie is not stored but worked out from
 * these values at each call. The geometry methods take the box as an argument, so they also serve
 * a grown box or one in pixels.
 */
#include "objects/shapes/clsEllipse.h"

#include "core/taggedtext/modBufferIO.h"
#include "graphics/clsDrawContext.h"
#include "graphics/clsPoint.h"
#include "graphics/geoLong.h"
#include "objects/shapes/modShapeSupport.h"
#include "platform/runtime/rtError.h"
#include "platform/runtime/rtVariant.h"
#include "texts/modCLShare.h"

#include <cmath>

namespace {
const QString kCrLf = QStringLiteral("\r\n");

int32_t reduced(int32_t a)
{
    // The remainder keeps the sign of its left operand, hence the lift by one turn: -90 stays -90
    // and becomes 270, while 720 gives 0.
    const int32_t r = a % 360;
    return r < 0 ? r + 360 : r;
}
} // namespace

QString clsEllipse::writeObject() const
{
    QString content = m_box.writeObject() + kCrLf;
    content += m_fill.writeObject() + kCrLf;
    content += m_draw.writeObject() + kCrLf;
    content += modBufferIO::writeValue(u"ArcDirection", m_direction);
    content += modBufferIO::writeValue(u"ArcStartAngle", m_start);
    content += modBufferIO::writeValue(u"ArcEndAngle", m_end);
    content += modBufferIO::writeValue(u"InnerRadiusPercentage", m_percentage);
    return modBufferIO::writeElement(getSaveTag(), content);
}

bool clsEllipse::readObject(const QString& original)
{
    QString buffer = original;
    if (modBufferIO::isElementPresent(buffer, getSaveTag())) {
        if (const auto inner = modBufferIO::elementView(buffer, u"BoundingBox"))
            m_box.readObject(inner->toString());
    } else {
        // Read from the text before its tags are converted below; when no old bounds are found the
        // box keeps its present value.
        if (const auto old = modShapeSupport::readOldBounds(buffer))
            m_box = *old;
        buffer = modBufferIO::convertPoundTags(buffer, u"COORDI", u"BoundingBox");
    }
    modShapeSupport::readOwnBlock(m_fill, buffer);
    modShapeSupport::readOwnBlock(m_draw, buffer);
    // A value that does not round to a whole number becomes 0 here; the present field value is not
    // kept.
    const auto whole = [&](QStringView key) { return geoLong::round(modBufferIO::readValue(buffer, key)).value_or(0); };
    setArcDirection(whole(u"ArcDirection"));
    setArcStartAngle(whole(u"ArcStartAngle"));
    setArcEndAngle(whole(u"ArcEndAngle"));
    setInnerRadiusPercentage(modBufferIO::readValue(buffer, u"InnerRadiusPercentage"));
    return !original.isEmpty();
}

bool clsEllipse::assignObject(const infPersistent& other)
{
    const auto* source = dynamic_cast<const clsEllipse*>(&other);
    if (!source)
        return false;
    if (source == this)
        return true;
    m_box = source->m_box;
    m_fill.assignObject(source->m_fill);
    m_draw.assignObject(source->m_draw);
    m_direction = source->m_direction;
    m_start = source->m_start;
    m_end = source->m_end;
    m_percentage = source->m_percentage;
    return true;
}

void clsEllipse::setFillProperties(const clsFillProperties* fill)
{
    const clsFillProperties fresh;
    // Null resets the fill to the state of a newly made object.
    m_fill.assignObject(fill ? *fill : fresh);
}

void clsEllipse::setDrawProperties(const clsDrawProperties* draw)
{
    const clsDrawProperties fresh;
    m_draw.assignObject(draw ? *draw : fresh);
}

void clsEllipse::setArcStartAngle(int32_t a) { m_start = reduced(a); }

void clsEllipse::setArcEndAngle(int32_t a) { m_end = a == 360 ? 360 : reduced(a); }

void clsEllipse::setInnerRadiusPercentage(double p)
{
    // Written as a negated test so that a NaN, for which each comparison is false, also lands
    // here.
    if (!(p >= 0.0))
        m_percentage = 0.0;
    else
        m_percentage = p > 100.0 ? 100.0 : p;
}

// Reducing both sides makes 0 and 360 the same angle, so the default 0 to 360 counts as a full
// turn.
bool clsEllipse::areArcAnglesEqual() const { return reduced(m_start) == reduced(m_end); }

// The form tests compare the unrounded percentage: 99.7 is a pie, although roundedPercentage gives
// 100 for it.
bool clsEllipse::isArc() const { return m_percentage == 100.0 && !areArcAnglesEqual(); }

bool clsEllipse::isEllipse() const { return (m_percentage == 0.0 || m_percentage == 100.0) && areArcAnglesEqual(); }

bool clsEllipse::isPie() const { return !isArc() && !isEllipse(); }

int32_t clsEllipse::roundedPercentage() const { return geoLong::round(m_percentage).value_or(0); }

std::shared_ptr<clsBoundingBox> clsEllipse::getInnerBoundingBox(const clsBoundingBox& box, int32_t percentage) const
{
    // Scales both radii about the centre: centre x 500, radius 300 and 50 percent give 15000 / 100
    // = 150, so the box runs from 350 to 650. A step that overflows leaves an empty optional,
    // which the later steps pass on to the single test below.
    const auto centre = box.getCenterPoint();
    const auto px = geoLong::mul(box.getRadiusX(), percentage);
    const auto py = geoLong::mul(box.getRadiusY(), percentage);
    const auto dx = px ? geoLong::round(*px / 100.0) : std::nullopt;
    const auto dy = py ? geoLong::round(*py / 100.0) : std::nullopt;
    const auto x1 = dx ? geoLong::sub(centre->getX(), *dx) : std::nullopt;
    const auto y1 = dy ? geoLong::sub(centre->getY(), *dy) : std::nullopt;
    const auto x2 = dx ? geoLong::add(centre->getX(), *dx) : std::nullopt;
    const auto y2 = dy ? geoLong::add(centre->getY(), *dy) : std::nullopt;
    if (!x1 || !y1 || !x2 || !y2) {
        rt::raise(rt::errOverflow);
        modCLShare::reportError(QStringLiteral("Ellipse.getInnerBoundingBox"), rt::errOverflow);
        // An empty box, not null, because callers dereference the result untested.
        return std::make_shared<clsBoundingBox>();
    }
    auto inner = std::make_shared<clsBoundingBox>();
    inner->setCornerPoints(*x1, *y1, *x2, *y2);
    return inner;
}

std::shared_ptr<clsControlPoints> clsEllipse::getArcFan(const clsBoundingBox& box) const
{
    auto fan = std::make_shared<clsControlPoints>();
    if (areArcAnglesEqual())
        return fan;
    fan->add(box.getCenterPoint());
    // An arc across 0 degrees needs an end above its start: 350 to 20 becomes 350 to 380, and the
    // loop gives 350, 355 and so on up to 380.
    const int32_t end = m_end < m_start ? m_end + 360 : m_end;
    for (int32_t a = m_start; a <= end; a += 5)
        if (auto p = box.getArcPoint(a, m_direction))
            fan->add(p);
    // The 5 degree steps can miss the end: 0 to 12 gives 0, 5 and 10, and this adds 12.
    if (auto p = box.getArcPoint(m_end, m_direction))
        fan->add(p);
    return fan;
}

std::shared_ptr<clsControlPoints> clsEllipse::getPieEdge(const clsBoundingBox& box, int32_t angle, int32_t percentage,
                                                         int32_t direction) const
{
    auto edge = std::make_shared<clsControlPoints>();
    const auto outer = box.getArcPoint(angle, direction);
    if (!outer) {
        modCLShare::reportError(QStringLiteral("Ellipse.getPieEdge"), rt::errObjectNotSet);
        // Callers skip an edge of fewer than two points, so an empty set means nothing is drawn.
        return std::make_shared<clsControlPoints>();
    }
    edge->add(outer);
    if (percentage == 0)
        edge->add(box.getCenterPoint());
    else if (percentage == 100)
        edge->addPoint(outer->getX(), outer->getY());
    else if (auto inner = getInnerBoundingBox(box, percentage)->getArcPoint(angle, direction))
        edge->add(inner);
    return edge;
}

BoundingBoxPtr clsEllipse::getUpdateArea() const
{
    auto area = std::make_shared<clsBoundingBox>(m_box);
    // The outline reaches outside the box, so the copy grows by the pen width; m_box itself stays
    // as it is.
    const int32_t w = modShapeSupport::wholeMils(m_draw.getDrawWidth());
    area->expandCentered(w, w);
    return area;
}

bool clsEllipse::setProperty(int32_t id, const QVariant& value)
{
    return modShapeSupport::setShapeProperty(m_fill, m_draw, id, value);
}

QVariant clsEllipse::getProperty(int32_t id) const { return modShapeSupport::getShapeProperty(m_fill, m_draw, id); }

bool clsEllipse::isPropertyEditable(int32_t id) const { return modShapeSupport::isShapePropertyEditable(m_fill, id); }
