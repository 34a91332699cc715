/*
 * Stores, loads, hit-tests and draws a rectangle made of the inherited box, a fill, an outline and
 * two corner sizes. Coordinates in mils go from the box to the graphics helpers, and the generic
 * property calls are passed on to modShapeSupport. Drawing overwrites the stored colours for the
 * black panel and puts them back at the end, so the object must not be read elsewhere during a
 * draw. Edges that overflow give an empty region or no ghost outline.
 */
#include "objects/shapes/clsRectangle.h"

#include "core/taggedtext/modBufferIO.h"
#include "core/helpers/modMeasurements.h"
#include "graphics/clsDrawContext.h"
#include "graphics/geoLong.h"
#include "graphics/modGDI.h"
#include "graphics/modGraphics.h"
#include "graphics/modGraphicsRegions.h"
#include "objects/infThermalOutput.h"
#include "objects/shapes/modShapeSupport.h"
#include "platform/runtime/rtError.h"
#include "platform/runtime/rtVariant.h"
#include "texts/modCLShare.h"
#include "texts/modServices.h"

#include <stdexcept>

using modShapeSupport::wholeMils;

namespace {
const QString kCrLf = QStringLiteral("\r\n");

// Takes a runtime error number from inside draw to its handler. As a std::runtime_error it must be
// caught ahead of the std::exception clause, which would otherwise take it.
struct DrawFailure : std::runtime_error {
    explicit DrawFailure(int32_t n) : std::runtime_error("draw"), number(n) {}
    int32_t number;
};
} // namespace

QString clsRectangle::writeObject() const
{
    QString content = m_box.writeObject() + kCrLf;
    content += m_fill.writeObject() + kCrLf;
    content += m_draw.writeObject() + kCrLf;
    content += modBufferIO::writeValue(u"RDW", m_rdw);
    content += modBufferIO::writeValue(u"RDH", m_rdh);
    return modBufferIO::writeElement(getSaveTag(), content);
}

bool clsRectangle::readObject(const QString& buffer)
{
    // A tagged block supplies the box from its BoundingBox element; other text is tried for the
    // old bounds. When neither yields one, m_box keeps what it held before the call.
    if (modBufferIO::isElementPresent(buffer, getSaveTag())) {
        if (const auto inner = modBufferIO::elementView(buffer, u"BoundingBox"))
            m_box.readObject(inner->toString());
    } else if (const auto old = modShapeSupport::readOldBounds(buffer)) {
        m_box = *old;
    }
    modShapeSupport::readOwnBlock(m_fill, buffer);
    modShapeSupport::readOwnBlock(m_draw, buffer);
    // Going through the setters turns a negative size into 0, and a value that does not fit 32
    // bits also ends as 0.
    setRDW(geoLong::round(modBufferIO::readValue(buffer, u"RDW")).value_or(0));
    setRDH(geoLong::round(modBufferIO::readValue(buffer, u"RDH")).value_or(0));
    const QVariant roundness = modBufferIO::readElement(buffer, u"Roundness");
    if (roundness.isValid() && !roundness.toString().trimmed().isEmpty()) {
        const double percent = modBufferIO::readValue(buffer, u"Roundness");
        // Needs the box read above: for 400 by 300 mils and a percentage of 20, the shorter side
        // gives 300 * 20 / 100 = 60 for both corner sizes.
        const double shorter = std::min(m_box.getWidth(), m_box.getHeight());
        if (const auto r = geoLong::round(shorter * percent / 100.0)) {
            setRDW(*r);
            setRDH(*r);
        }
    }
    return !buffer.isEmpty();
}

bool clsRectangle::assignObject(const infPersistent& other)
{
    const auto* source = dynamic_cast<const clsRectangle*>(&other);
    if (!source)
        return false;
    if (source == this)
        return true;
    m_box = source->m_box;
    m_fill.assignObject(source->m_fill);
    m_draw.assignObject(source->m_draw);
    m_rdw = source->m_rdw;
    m_rdh = source->m_rdh;
    return true;
}

void clsRectangle::setFillProperties(const clsFillProperties* fill)
{
    const clsFillProperties fresh;
    m_fill.assignObject(fill ? *fill : fresh);
}

void clsRectangle::setDrawProperties(const clsDrawProperties* draw)
{
    const clsDrawProperties fresh;
    m_draw.assignObject(draw ? *draw : fresh);
}

BoundingBoxPtr clsRectangle::getUpdateArea() const
{
    // The copy grows, so m_box stays as stored. The width is made whole first, halves to even: 2.5
    // mils count as 2.
    auto area = std::make_shared<clsBoundingBox>(m_box);
    const int32_t w = wholeMils(m_draw.getDrawWidth());
    area->expandCentered(w, w);
    return area;
}

bool clsRectangle::isPointOnObject(int32_t x, int32_t y) const { return m_box.isPointInsideBoundingBox(x, y); }

bool clsRectangle::isRectOnObject(const clsBoundingBox* rectangle) const
{
    return rectangle && rectangle->intersectsWith(&m_box);
}

clsRegion clsRectangle::getWin32Region() const
{
    // Adding 0.5 and rounding halves to even moves odd edges up by one and leaves even ones: 101
    // becomes 101.5 and then 102, while 100 becomes 100.5 and then 100. The largest 32-bit value
    // no longer fits after this, and the region comes back empty.
    const auto edge = [](int32_t v) { return geoLong::round(v + 0.5); };
    const auto x1 = edge(m_box.getXMin());
    const auto y1 = edge(m_box.getYMin());
    const auto x2 = edge(m_box.getXMax());
    const auto y2 = edge(m_box.getYMax());
    if (!x1 || !y1 || !x2 || !y2)
        return {};
    if (m_rdw < 1 || m_rdh < 1)
        return clsRegion::rectangle(*x1, *y1, *x2, *y2);
    return clsRegion::roundRect(*x1, *y1, *x2, *y2, m_rdw, m_rdh);
}

clsRegion clsRectangle::getWin32RegionInPixels(const clsScaleSurface* device) const
{
    if (!device)
        return {};
    return modGraphics::kvqCreateRoundRectRgn(device, m_box.getXMin(), m_box.getYMin(), m_box.getXMax(),
                                              m_box.getYMax(), m_rdw, m_rdh);
}

void clsRectangle::draw(clsDrawContext& context)
{
    // Saved before the try block because the black panel replaces both colours in the members. The
    // restore after the handlers also runs when a std::exception cuts the drawing short.
    const int32_t pen = m_draw.getDrawColor();
    const int32_t fill = m_fill.getFillColor();
    try {
        const auto target = modShapeSupport::deviceOf(context);
        if (!target)
            throw DrawFailure(rt::errObjectNotSet);
        // This branch returns past the restore at the end, which works because no colour has
        // changed yet; it must stay ahead of the black panel step. When the service lookup gives
        // null, nothing is printed.
        if (context.isThermalPrinter()) {
            if (auto* thermal = modServices::Service<infThermalOutput>::get("Rectangle.draw"))
                thermal->printRectangle(context, *this, m_box.getXMin(), m_box.getYMin(), m_box.getXMax(),
                                        m_box.getYMax(), m_draw.getDrawWidth(), m_fill.getfillPattern(), fill);
            return;
        }
        if (modShapeSupport::isBlackPanel(context)) {
            m_draw.setDrawColor(0);
            m_fill.setFillColor(0);
        }
        // A gradient is painted first and the outline laid over it. Pattern 1 leaves the inside of
        // the second call unpainted, so the gradient stays visible.
        const bool gradient = m_fill.getFillStyle() == 1;
        if (gradient) {
            const clsGradientProperties& g = m_fill.getGradientProperties();
            modGraphics::kvqDrawGradientRect(target.get(), m_box.getXMin(), m_box.getYMin(), m_box.getXMax(),
                                             m_box.getYMax(), g.getStartColor(), g.getEndColor(),
                                             g.getGradientType(), m_rdw, m_rdh);
        }
        modGraphics::kvqRoundRect(target.get(), m_box.getXMin(), m_box.getYMin(), m_box.getXMax(), m_box.getYMax(),
                                  m_draw.getDrawPattern(), wholeMils(m_draw.getDrawWidth()), m_draw.getDrawColor(),
                                  gradient ? 1 : m_fill.getfillPattern(), m_fill.getFillColor(), m_rdw, m_rdh);
    } catch (const DrawFailure& failure) {
        rt::raise(failure.number);
        modCLShare::reportError(QStringLiteral("Rectangle.draw"), failure.number);
    } catch (const std::exception& e) {
        modCLShare::reportCaught(QStringLiteral("Rectangle.draw"), &e);
    }
    m_draw.setDrawColor(pen);
    m_fill.setFillColor(fill);
}

void clsRectangle::drawThumbnailPicture(clsDrawContext& context)
{
    const auto target = modShapeSupport::deviceOf(context);
    if (!target)
        return;
    // The copy takes the thumbnail's size, so the object on the page keeps its own box.
    clsRectangle copy;
    copy.assignObject(*this);
    copy.reshape(5, 5, rt::cLng(target->scaleWidth() - 5), rt::cLng(target->scaleHeight() - 5));
    copy.draw(context);
}

void clsRectangle::showGhostImage(const clsScaleSurface* canvas, gdi::Surface* dc, int32_t dxMin, int32_t dyMin,
                                  int32_t dxMax, int32_t dyMax)
{
    const auto l = geoLong::add(m_box.getXMin(), dxMin);
    const auto t = geoLong::add(m_box.getYMin(), dyMin);
    const auto r = geoLong::add(m_box.getXMax(), dxMax);
    const auto b = geoLong::add(m_box.getYMax(), dyMax);
    if (!l || !t || !r || !b || !dc)
        return;
    clsBoundingBox ghost;
    ghost.setCornerPoints(*l, *t, *r, *b);
    // A dragged edge can cross the opposite one: a box from 100 to 499 with dxMax -600 gets its
    // right edge at -101, and normalising turns this into -101 to 100.
    ghost.normalizeBox();
    // Must stay a named local, since surface() may point into this object.
    const modShapeSupport::GhostScale scale(canvas, dc);
    const auto pixels = ghost.getBoxInPixels(scale.surface());
    modGDI::gdiRoundRect(dc, pixels->getXMin(), pixels->getYMin(), pixels->getXMax(), pixels->getYMax(),
                         modMeasurements::convertWidthToPixelsMinOne(scale.surface(), m_rdw),
                         modMeasurements::convertWidthToPixelsMinOne(scale.surface(), m_rdh));
}

bool clsRectangle::setProperty(int32_t id, const QVariant& value)
{
    return modShapeSupport::setShapeProperty(m_fill, m_draw, id, value);
}

QVariant clsRectangle::getProperty(int32_t id) const { return modShapeSupport::getShapeProperty(m_fill, m_draw, id); }

bool clsRectangle::isPropertyEditable(int32_t id) const { return modShapeSupport::isShapePropertyEditable(m_fill, id); }
