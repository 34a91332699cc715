/*
 * Gives the shape objects their common number checks, property access, ghost outlines and reading
 * of old box texts. A property change runs from setShapeProperty through storeWhole or
 * storeDouble, which filter the value with numberOf, and reaches a setter only when it is
 * accepted. Ghost outlines take their scale from GhostScale. The functions keep no state of their
 * own between calls.
 */
#include "objects/shapes/modShapeSupport.h"

#include "core/taggedtext/modBufferIO.h"
#include "core/taggedtext/modBufferIOOldDocument.h"
#include "core/helpers/modMeasurements.h"
#include "document/clsDrawProperties.h"
#include "document/clsFillProperties.h"
#include "document/infDesignObject.h"
#include "graphics/clsDrawContext.h"
#include "graphics/geoLong.h"
#include "platform/gdi/gdiSurface.h"
#include "platform/runtime/rtError.h"
#include "texts/modCLShare.h"

namespace modShapeSupport {

int32_t wholeMils(double value) { return geoLong::round(value).value_or(0); }

bool isBlackPanel(const clsDrawContext& context) { return context.getDrawAttributes().getPrintPanel() == 2; }

std::shared_ptr<clsDrawTarget> deviceOf(const clsDrawContext& context)
{
    return context.getDrawDevice().getDeviceObject();
}

std::optional<double> numberOf(const QVariant& value)
{
    // Refusing nulls here keeps an empty value of a numeric type from passing as 0. The finite
    // test below stops texts such as "nan" and "inf", which convert without an error.
    if (!value.isValid() || value.isNull())
        return std::nullopt;
    bool ok = false;
    const double d = value.toDouble(&ok);
    if (!ok || !std::isfinite(d))
        return std::nullopt;
    return d;
}

bool storeWhole(int32_t& field, const QVariant& value)
{
    const auto number = numberOf(value);
    // The comparison uses the unrounded number: with 5 stored, 5 is refused, but 5.2 passes, is
    // rounded to 5 and returns true. A number outside 32 bits, such as 3e9, leaves the field
    // alone.
    if (!number || *number == double(field))
        return false;
    const auto whole = geoLong::round(*number);
    if (!whole)
        return false;
    field = *whole;
    return true;
}

bool storeDouble(double& field, const QVariant& value)
{
    const auto number = numberOf(value);
    if (!number || *number == field)
        return false;
    field = *number;
    return true;
}

bool setShapeProperty(clsFillProperties& fill, clsDrawProperties& draw, int32_t id, const QVariant& value)
{
    // A style other than 0 sends both colour ids to the gradient, while pidGradientFill in
    // getShapeProperty is true for style 1 alone.
    const bool plain = fill.getFillStyle() == 0;
    clsGradientProperties& g = fill.getGradientProperties();
    // Holds a copy of the current value, so that a setter runs only after storeWhole has accepted
    // the new one.
    int32_t v = 0;
    switch (id) {
    case infDesignObject::pidPenColor:
        v = plain ? draw.getDrawColor() : g.getStartColor();
        if (!storeWhole(v, value))
            return false;
        plain ? draw.setDrawColor(v) : g.setStartColor(v);
        return true;
    case infDesignObject::pidFillColor:
        v = plain ? fill.getFillColor() : g.getEndColor();
        if (!storeWhole(v, value))
            return false;
        plain ? fill.setFillColor(v) : g.setEndColor(v);
        return true;
    case infDesignObject::pidOutlinePattern:
        v = draw.getDrawPattern();
        if (!storeWhole(v, value))
            return false;
        draw.setDrawPattern(v);
        return true;
    case infDesignObject::pidFillPattern:
        v = fill.getfillPattern();
        if (!storeWhole(v, value))
            return false;
        fill.setfillPattern(v);
        return true;
    case infDesignObject::pidOutlineWidth: {
        double w = draw.getDrawWidth();
        if (!storeDouble(w, value))
            return false;
        draw.setDrawWidth(w);
        return true;
    }
    // pidGradientFill ends here as well, which makes it read-only.
    default:
        return false;
    }
}

QVariant getShapeProperty(const clsFillProperties& fill, const clsDrawProperties& draw, int32_t id)
{
    const bool plain = fill.getFillStyle() == 0;
    const clsGradientProperties& g = fill.getGradientProperties();
    switch (id) {
    case infDesignObject::pidPenColor:
        return plain ? draw.getDrawColor() : g.getStartColor();
    case infDesignObject::pidFillColor:
        return plain ? fill.getFillColor() : g.getEndColor();
    case infDesignObject::pidOutlinePattern:
        return draw.getDrawPattern();
    case infDesignObject::pidFillPattern:
        return fill.getfillPattern();
    case infDesignObject::pidOutlineWidth:
        return draw.getDrawWidth();
    case infDesignObject::pidGradientFill:
        return fill.getFillStyle() == 1;
    default:
        return {};
    }
}

bool isShapePropertyEditable(const clsFillProperties& fill, int32_t id)
{
    // Both colour ids are refused here although setShapeProperty stores them, so this answer does
    // not tell whether a set will succeed.
    return id == infDesignObject::pidOutlinePattern || id == infDesignObject::pidOutlineWidth || (id == infDesignObject::pidFillPattern && fill.getFillStyle() == 0);
}

// The canvas is borrowed and must outlive this object. Without one, m_surface points into m_own,
// so a copied GhostScale would point into the one it came from.
GhostScale::GhostScale(const clsScaleSurface* canvas, gdi::Surface* dc)
{
    if (canvas) {
        m_surface = canvas;
        return;
    }
    // With no surface, a scale of 1 by 1 pixel at 96 dots per inch still gives surface() something
    // to point to.
    const double dpiX = dc ? dc->dpiX() : 96.0;
    const double dpiY = dc ? dc->dpiY() : 96.0;
    const int32_t w = dc ? dc->widthPixels() : 1;
    const int32_t h = dc ? dc->heightPixels() : 1;
    m_own.emplace(w, h, dpiX, dpiY);
    modMeasurements::setScaleToMils(&*m_own);
    m_surface = &*m_own;
}

void showGhostBox(const clsBoundingBox& box, const clsScaleSurface* canvas, gdi::Surface* dc, int32_t dxMin,
                  int32_t dyMin, int32_t dxMax, int32_t dyMax)
{
    const auto l = geoLong::add(box.getXMin(), dxMin), t = geoLong::add(box.getYMin(), dyMin);
    const auto r = geoLong::add(box.getXMax(), dxMax), b = geoLong::add(box.getYMax(), dyMax);
    // A missing overlay takes precedence over an overflow in the reported number.
    if (!l || !t || !r || !b || !dc) {
        rt::raise(dc ? rt::errOverflow : rt::errObjectNotSet);
        modCLShare::reportError(QStringLiteral("showGhostImage"), rt::errNumber());
        return;
    }
    clsBoundingBox ghost;
    ghost.setCornerPoints(*l, *t, *r, *b);
    // The overlay the design surface hands over lies on the canvas, so the
    // canvas's pixels are the outline's screen coordinates.
    const GhostScale scale(canvas, dc);
    const auto pixels = ghost.getBoxInPixels(scale.surface());
    // The box includes its maximum edges while a GDI rectangle leaves out its right and bottom
    // ones, hence the 1: pixels 10 to 19 are passed as 10 and 20.
    dc->rectangle(pixels->getXMin(), pixels->getYMin(), pixels->getXMax() + 1, pixels->getYMax() + 1);
}

std::optional<clsBoundingBox> readOldBounds(const QString& buffer)
{
    const QString text = modBufferIO::convertPoundTags(buffer, u"COORDI", u"BoundingBox");
    const QString value = modBufferIO::readText(text, u"BoundingBox");
    // Counts the parts between the bars: "300|400|100|200" has four, while an empty text has one
    // and gives no box.
    const bool complete = value.split(QLatin1Char('|')).size() >= 4;
    // Runs before the count is acted on, because this call is what reports a short item.
    const modBufferIO::OldBounds old = modBufferIO::ReadR5BoundsBetween(text, u"BoundingBox");
    if (!complete)
        return std::nullopt;
    return clsBoundingBox(old.x, old.y, old.width, old.height);
}

QString ownBlock(const QString& buffer, const QString& name)
{
    const QVariant own = modBufferIO::getElementWithTags(buffer, name);
    return own.isValid() ? own.toString() : buffer;
}

} // namespace modShapeSupport
