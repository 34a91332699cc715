/*
 * Keeps an ordered list of shared points and treats it as an open or closed line: it edits the
 * list, tests hits, draws, builds regions, converts coordinates and saves or loads the points.
 * Positions count from 1. Adding stores the caller's point object itself, and scaling and
 * converting change the points in place, while assigning makes copies. Drawing and the plain
 * region take the coordinates as they stand, so any conversion to pixels has to come first.
 */
#include "graphics/clsControlPoints.h"

#include "core/taggedtext/clsBlockItems.h"
#include "core/taggedtext/modBufferIO.h"
#include "core/taggedtext/modClasses.h"
#include "core/helpers/modMeasurements.h"
#include "graphics/clsBoundingBox.h"
#include "graphics/geoLong.h"
#include "graphics/modGeometryErrors.h"
#include "graphics/modGraphicsRegions.h"
#include "platform/runtime/rtError.h"

#include <QPainter>
#include <typeinfo>
#include <QPolygon>
#include <cmath>
#include <optional>

namespace {

const QString kCrLf = QStringLiteral("\r\n");

// Serves a missing rectangle as well as a missing point. It answers False so that callers can
// return its result directly.
bool refuseMissingPoint(const char* location)
{
    rt::raise(rt::errObjectNotSet);
    modGeometryErrors::report(QString::fromLatin1(location), rt::errObjectNotSet);
    return false;
}

// The straight-line distance rounded half to even; nullopt when it leaves
// 32 bits.
std::optional<int64_t> distance(int64_t x1, int64_t y1, int64_t x2, int64_t y2)
{
    // The arguments are 64-bit, so the difference of two 32-bit coordinates cannot overflow before
    // it becomes a double.
    const double dx = double(x2 - x1);
    const double dy = double(y2 - y1);
    const auto d = geoLong::round(std::sqrt(dx * dx + dy * dy));
    if (!d)
        return std::nullopt;
    return *d;
}

} // namespace

bool clsControlPoints::add(std::shared_ptr<clsPoint> point)
{
    if (!point)
        return refuseMissingPoint("add");
    m_points.push_back(std::move(point));
    return true;
}

// Position 2 in a list of A, B, C inserts between B and C, and position 3 appends. Position 0 is
// refused, except that an empty list takes the point at any position.
bool clsControlPoints::addAfter(int32_t position, std::shared_ptr<clsPoint> point)
{
    if (!point)
        return refuseMissingPoint("addAfter");
    if (m_points.empty()) {
        m_points.push_back(std::move(point));
        return true;
    }
    if (position < 1 || position > getNumberOfPoints())
        return false;
    m_points.insert(m_points.begin() + position, std::move(point));
    return true;
}

// A position past the end appends, and an empty list accepts any position; otherwise anything
// below 1 is refused. Position 1 puts the point in front.
bool clsControlPoints::addBefore(int32_t position, std::shared_ptr<clsPoint> point)
{
    if (!point)
        return refuseMissingPoint("addBefore");
    if (m_points.empty() || position > getNumberOfPoints()) {
        m_points.push_back(std::move(point));
        return true;
    }
    if (position < 1)
        return false;
    m_points.insert(m_points.begin() + (position - 1), std::move(point));
    return true;
}

bool clsControlPoints::addPoint(int32_t x, int32_t y)
{
    return add(std::make_shared<clsPoint>(x, y));
}

bool clsControlPoints::addPointAfter(int32_t position, int32_t x, int32_t y)
{
    return addAfter(position, std::make_shared<clsPoint>(x, y));
}

bool clsControlPoints::addPointBefore(int32_t position, int32_t x, int32_t y)
{
    return addBefore(position, std::make_shared<clsPoint>(x, y));
}

// Hands out the list's own point, so a change made through it changes the line.
std::shared_ptr<clsPoint> clsControlPoints::getPoint(int32_t position) const
{
    if (position < 1 || position > getNumberOfPoints())
        return nullptr;
    return m_points[size_t(position - 1)];
}

bool clsControlPoints::remove(int32_t position)
{
    if (position < 1 || position > getNumberOfPoints())
        return false;
    // Later points move down by one position, so a loop that removes several should run from the
    // last to the first.
    m_points.erase(m_points.begin() + (position - 1));
    return true;
}

// For the segment (0, 0) to (100, 0), the point (50, 10) is 51 from each end after rounding. The
// detour of 102 is then compared with 100 plus kHitTolerance. The accepted strip is widest at the
// middle of the segment and narrows towards its ends.
bool clsControlPoints::isSegmentNear(const clsPoint& a, const clsPoint& b, int32_t x, int32_t y) const
{
    // Within an ellipse whose foci are the end points: the detour through
    // (x, y) is at most the tolerance longer than the segment.
    const auto at = distance(a.getX(), a.getY(), x, y);
    const auto bt = distance(b.getX(), b.getY(), x, y);
    const auto ab = distance(a.getX(), a.getY(), b.getX(), b.getY());
    // Two distances that each fit 32 bits can add up to more, so the 64-bit sum is checked again.
    // An overflow is reported and counts as no hit.
    const auto detour = at && bt ? geoLong::fit(*at + *bt) : std::nullopt;
    const auto limit = ab ? geoLong::fit(*ab + kHitTolerance) : std::nullopt;
    if (!detour || !limit) {
        modGeometryErrors::report(QStringLiteral("isPointOnLine"), rt::errOverflow);
        return false;
    }
    return *detour <= *limit;
}

bool clsControlPoints::isPointOnControlLines(int32_t x, int32_t y, bool closed) const
{
    const size_t n = m_points.size();
    // Written as i + 1 < n because n is unsigned: n - 1 would wrap round for an empty list.
    for (size_t i = 0; i + 1 < n; ++i) {
        if (isSegmentNear(*m_points[i], *m_points[i + 1], x, y))
            return true;
    }
    // The closing segment needs at least three points; with two it would only repeat the segment
    // already tested.
    if (n > 2 && closed)
        return isSegmentNear(*m_points[n - 1], *m_points[0], x, y);
    return false;
}

bool clsControlPoints::isRectOnControlLines(const clsBoundingBox* rectangle, bool closed) const
{
    const size_t n = m_points.size();
    // Comes before the check for a rectangle, so a list too short to form a line answers False
    // without raising an error, even when no rectangle is given.
    if (n < 2)
        return false;
    if (!rectangle)
        return refuseMissingPoint("isRectOnControlLines");
    const auto touches = [&](const clsPoint& a, const clsPoint& b) {
        return rectangle->isLineInsideBoundingBox(a.getX(), a.getY(), b.getX(), b.getY());
    };
    for (size_t i = 0; i + 1 < n; ++i) {
        if (touches(*m_points[i], *m_points[i + 1]))
            return true;
    }
    if (n > 2 && closed)
        return touches(*m_points[n - 1], *m_points[0]);
    return false;
}

void clsControlPoints::drawPath(QPainter* painter, bool close) const
{
    if (!painter || !painter->isActive() || m_points.size() < 2)
        return;
    QPolygon polygon;
    for (const auto& p : m_points)
        polygon << QPoint(p->getX(), p->getY());
    if (close && m_points.size() > 2)
        polygon << polygon.first();
    painter->save();
    // The points are drawn as device pixels, whatever transformation the painter carries; save and
    // restore around it give the caller its own back.
    painter->resetTransform();
    painter->drawPolyline(polygon);
    painter->restore();
}

// The list itself is passed on and keeps its units. The alternate fill mode leaves out areas that
// a self-crossing outline encloses an even number of times.
clsRegion clsControlPoints::getWin32RegionInPixels(const clsScaleSurface* surface) const
{
    return modGraphics::kvqCreatePolygonRgn(surface, this, clsRegion::fmAlternate);
}

clsRegion clsControlPoints::getWin32Region() const
{
    if (m_points.size() < 3)
        return clsRegion();
    QPolygon polygon;
    for (const auto& p : m_points)
        polygon << QPoint(p->getX(), p->getY());
    return clsRegion::polygon(polygon, clsRegion::fmAlternate);
}

// Works on the shared point objects, so other holders see the change, and a point that was added
// twice is scaled twice.
void clsControlPoints::scalePoints(int32_t method, int32_t ratio)
{
    for (const auto& p : m_points)
        p->scalePoint(method, ratio);
}

// Replaces the coordinates, so a second call would convert pixels again. To keep the original
// units, convert a copy made with assignObject.
void clsControlPoints::convertToPixels(const clsScaleSurface* surface)
{
    for (const auto& p : m_points)
        p->setPoint(modMeasurements::getPixelX(surface, p->getX()), modMeasurements::getPixelY(surface, p->getY()));
}

void clsControlPoints::convertToScreenCoordinates(const clsScaleSurface* surface, const QPoint& windowOrigin)
{
    convertToPixels(surface);
    for (const auto& p : m_points) {
        const auto x = geoLong::add(p->getX(), windowOrigin.x());
        const auto y = geoLong::add(p->getY(), windowOrigin.y());
        // A point whose sum overflows on either axis stays at its pixel position while the others
        // move.
        if (x && y)
            p->setPoint(*x, *y);
    }
}

void clsControlPoints::assignObject(const clsControlPoints* source)
{
    // Assigning a list to itself must stop here, since the clear below would empty the source
    // before it is copied.
    if (!source || source == this)
        return;
    m_points.clear();
    for (const auto& p : source->m_points)
        m_points.push_back(std::make_shared<clsPoint>(*p));
}

bool clsControlPoints::assignObject(const infPersistent& other)
{
    // An object of another class is refused before anything is cleared, so the list stays as it
    // was.
    const auto* source = dynamic_cast<const clsControlPoints*>(&other);
    if (!source)
        return false;
    assignObject(source);
    return true;
}

// Writes the count, then one Item block per point with its class name and its own element, all
// inside ArrayList. readFrom relies on the count and the class name, so the two methods must
// change together.
QString clsControlPoints::writeObject() const
{
    QString list = modBufferIO::writeValue(u"NumberOfItems", getNumberOfPoints());
    for (const auto& p : m_points) {
        list += QStringLiteral("<Item>") + kCrLf;
        list += modBufferIO::writeText(u"TypeName", p->className());
        list += p->writeObject() + kCrLf;
        list += QStringLiteral("</Item>") + kCrLf;
    }
    return modBufferIO::writeElement(getSaveTag(), modBufferIO::writeElement(u"ArrayList", list) + kCrLf);
}

bool clsControlPoints::readObject(const QString& buffer)
{
    const clsBlockWalk walk(buffer);
    return readFrom(walk.items());
}

bool clsControlPoints::readFrom(const clsBlockItems& items)
{
    // Cleared at the start, so a failed reading leaves an empty list, not the former points.
    m_points.clear();
    const double count = items.value(u"NumberOfItems");
    const QList<clsBlockItems> sections = items.sections(u"Item");
    // The count must match the blocks exactly: 3 announced with two Item blocks present is a
    // failure.
    if (double(sections.size()) != count)
        return false;
    // Points gather in a local list that replaces the member only at the end, so a failure halfway
    // leaves no partial line.
    PointList points;
    points.reserve(static_cast<size_t>(sections.size()));
    for (const clsBlockItems& item : sections) {
        auto point = modClasses::kvqCreateObjectAs<clsPoint>(item.text(u"TypeName"));
        if (!point)
            return false;
        // A point of the class itself reads its element where it lies; any
        // other reads its own copy.
        const QString tag = point->getSaveTag();
        const auto own = item.part(tag);
        // The exact type is compared because a derived class may read more than clsPoint::readFrom
        // does; it goes through its own readObject. A block without the point's element still
        // yields a point, read from an empty text.
        if (own && typeid(*point) == typeid(clsPoint))
            point->readFrom(*own);
        else
            point->readObject(own ? own->block().toString() : QString());
        points.push_back(std::move(point));
    }
    m_points = std::move(points);
    return true;
}
