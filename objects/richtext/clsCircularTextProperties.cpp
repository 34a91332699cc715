/*
 * Lays rich text along an ellipse held as two radii in doubles, which are rounded to whole units
 * when a box, a point or a drawing needs them. Resizing goes from the current box through
 * modifyBox to computeCoordinates, which derives the radii anew. Drawing parses the text and hands
 * it with the ellipse to the arc renderer.
 */
#include "objects/richtext/clsCircularTextProperties.h"

#include "core/taggedtext/clsBlockItems.h"
#include "core/taggedtext/modBufferIO.h"
#include "objects/richtext/modFontRendering.h"
#include "objects/richtext/modRTF.h"
#include "platform/runtime/rtVariant.h"

#include <algorithm>
#include <cmath>

namespace {

// Halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4. NaN, infinity and results outside
// int32_t give 0 instead of the nearest limit, since casting them would be undefined.
int32_t roundToInt(double v)
{
    const double r = rt::roundHalfEven(v);
    if (!std::isfinite(r) || r > 2147483647.0 || r < -2147483648.0)
        return 0;
    return static_cast<int32_t>(r);
}

} // namespace

TextDrawResult clsCircularTextProperties::draw(clsDrawContext& context, const QString& textRTF, int32_t x,
                                               int32_t y)
{
    // Tested before parsing, so no rich text is loaded when there is nothing to draw on;
    // drawDocument tests again because it can be called directly.
    if (!context.getDrawDevice().getDeviceObject())
        return {};
    return drawDocument(context, modRTF::loadRichText(textRTF), x, y);
}

TextDrawResult clsCircularTextProperties::drawDocument(clsDrawContext& context, const rtf::Document& text,
                                                       int32_t x, int32_t y)
{
    const std::shared_ptr<clsDrawTarget> device = context.getDrawDevice().getDeviceObject();
    if (!device)
        return {};
    // The renderer takes a centre, while x and y are the box's corner: x = 100 with a radius of 50
    // puts the centre at 150. The angle is rounded too, so 22.5 is drawn as 22.
    const int32_t rx = roundToInt(m_rx);
    const int32_t ry = roundToInt(m_ry);
    return modFontRendering::drawRichTextOnArc(device.get(), text, x + rx, y + ry, rx, ry, roundToInt(m_angle),
                                               m_direction, m_spacing, modTextLayout::markerFor(context));
}

// Works on a fresh box, so the layout changes only in computeCoordinates. That box is already
// rounded: a radius of 50.25 enters as a width of 100. textRTF is left as it was.
bool clsCircularTextProperties::modify(int32_t xMinOffset, int32_t yMinOffset, int32_t xMaxOffset,
                                       int32_t yMaxOffset, QString& textRTF)
{
    auto box = getBoundingBox();
    box->modifyBox(xMinOffset, yMinOffset, xMaxOffset, yMaxOffset);
    return computeCoordinates(textRTF, *box);
}

bool clsCircularTextProperties::computeCoordinates(const QString&, clsBoundingBox& outerBounds)
{
    m_rx = outerBounds.getWidth() / 2.0;
    m_ry = outerBounds.getHeight() / 2.0;
    // Radii are rounded before they are compared: a box of 200 by 120 gives 100 and 60, so both
    // become 100 and getBoundingBox then answers 200 by 200. The caller's outerBounds is not
    // updated.
    if (m_symmetric) {
        const int32_t r = std::max(roundToInt(m_rx), roundToInt(m_ry));
        m_rx = r;
        m_ry = r;
    }
    return true;
}

std::shared_ptr<clsBoundingBox> clsCircularTextProperties::getBoundingBox() const
{
    // Doubling comes before rounding, so a radius of 50.5 gives back the width 101; rounding first
    // would give 100.
    return std::make_shared<clsBoundingBox>(0, 0, roundToInt(2.0 * m_rx), roundToInt(2.0 * m_ry));
}

// Relative to the box's corner, and rounded as in drawDocument, so it falls on the drawn centre.
std::shared_ptr<clsPoint> clsCircularTextProperties::getRefPoint() const
{
    return std::make_shared<clsPoint>(roundToInt(m_rx), roundToInt(m_ry));
}

// A new stored field has to be added here, in writeObject and in readFrom, or it is lost on
// copying or saving.
void clsCircularTextProperties::assignObject(const clsCircularTextProperties& o)
{
    m_angle = o.m_angle;
    m_hAlign = o.m_hAlign;
    m_vAlign = o.m_vAlign;
    m_spacing = o.m_spacing;
    m_direction = o.m_direction;
    m_rx = o.m_rx;
    m_ry = o.m_ry;
    m_rd = o.m_rd;
    m_symmetric = o.m_symmetric;
}

bool clsCircularTextProperties::assignObject(const infPersistent& other)
{
    const auto* o = dynamic_cast<const clsCircularTextProperties*>(&other);
    if (!o)
        return false;
    // The cast object selects the overload for this class, so the call does not recurse. An object
    // of another type has already returned False with nothing changed.
    assignObject(*o);
    return true;
}

QString clsCircularTextProperties::writeObject() const
{
    QString s;
    s += modBufferIO::writeValue(u"Angle", m_angle);
    s += modBufferIO::writeValue(u"HAlign", m_hAlign);
    s += modBufferIO::writeValue(u"VAlign", m_vAlign);
    s += modBufferIO::writeValue(u"Spacing", m_spacing);
    s += modBufferIO::writeValue(u"Direction", m_direction);
    s += modBufferIO::writeValue(u"Rx", m_rx);
    s += modBufferIO::writeValue(u"Ry", m_ry);
    s += modBufferIO::writeValue(u"Rd", m_rd);
    s += modBufferIO::writeBoolean(u"Symmetric", m_symmetric);
    return modBufferIO::writeElement(getSaveTag(), s);
}

bool clsCircularTextProperties::readObject(const QString& buffer)
{
    const clsBlockWalk walk(buffer);
    return readFrom(walk.items());
}

// Overwrites all the fields, so nothing from before the read survives. Whole-number fields pass
// through roundToInt, which turns an out-of-range value into 0.
bool clsCircularTextProperties::readFrom(const clsBlockItems& items)
{
    m_angle = items.value(u"Angle");
    m_hAlign = roundToInt(items.value(u"HAlign"));
    m_vAlign = roundToInt(items.value(u"VAlign"));
    m_spacing = items.value(u"Spacing");
    m_direction = roundToInt(items.value(u"Direction"));
    m_rx = items.value(u"Rx");
    m_ry = items.value(u"Ry");
    m_rd = items.value(u"Rd");
    // A block without this item reads as a perfect circle, the same as a newly made object.
    m_symmetric = items.boolean(u"Symmetric", true);
    return true;
}
