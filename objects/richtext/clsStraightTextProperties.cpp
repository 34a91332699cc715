/*
 * Measures a block of rich text, turns its rectangle and keeps the four turned corners, from which
 * drawing, bounds and the reference point are all derived. computeCoordinates has to run after a
 * change of text, angle, spacing or width scaling, because the setters leave the corners as they
 * were. A handle drag goes through modify, which turns the new box size into a font factor and
 * possibly a horizontal stretch, then measures again. The corners are saved with the settings, so
 * a layout that has been read back has its bounds without measuring.
 */
#include "objects/richtext/clsStraightTextProperties.h"

#include "core/taggedtext/clsBlockItems.h"
#include "core/taggedtext/modBufferIO.h"
#include "graphics/clsPreciseRect.h"
#include "graphics/ctlPictureBox.h"
#include "objects/richtext/modFontRendering.h"
#include "objects/richtext/modRTF.h"
#include "platform/runtime/rtVariant.h"

#include <climits>
#include <cmath>

namespace {

// Ties go to the even neighbour, so 2.5 gives 2 and 3.5 gives 4. NaN, infinity and values outside
// the int32_t range give 0 instead of being clamped, which also keeps the cast defined.
int32_t roundToInt(double v)
{
    const double r = rt::roundHalfEven(v);
    if (!std::isfinite(r) || r > 2147483647.0 || r < -2147483648.0)
        return 0;
    return static_cast<int32_t>(r);
}

// The coordinates are added as doubles because the sum of two large int32_t values could overflow.
// Halves round to even: 0 and 5 give 2.
clsPoint mid(const clsPoint& a, const clsPoint& b)
{
    return clsPoint(roundToInt((double(a.getX()) + b.getX()) / 2.0), roundToInt((double(a.getY()) + b.getY()) / 2.0));
}

} // namespace

NotFitMarker modTextLayout::markerFor(const clsDrawContext& context)
{
    const std::shared_ptr<clsDrawTarget> target = context.getDrawDevice().getDeviceObject();
    // Any one of the three conditions suppresses the marker. A context may have no device object,
    // so the pointer is tested before it is asked.
    if (context.getDrawDevice().getDeviceType() == clsDrawDevice::dtPrinter || (target && target->isPrinter())
        || context.getDrawMode() == clsDrawContext::dmLiveData)
        return NotFitMarker::Omit;
    return NotFitMarker::Draw;
}

TextDrawResult clsStraightTextProperties::draw(clsDrawContext& context, const QString& textRTF, int32_t x,
                                               int32_t y)
{
    // Tested before the text is parsed, so a context without a device costs no parsing.
    if (!context.getDrawDevice().getDeviceObject())
        return {};
    return drawDocument(context, modRTF::loadRichText(textRTF), x, y);
}

TextDrawResult clsStraightTextProperties::drawDocument(clsDrawContext& context, const rtf::Document& text,
                                                       int32_t x, int32_t y)
{
    const std::shared_ptr<clsDrawTarget> device = context.getDrawDevice().getDeviceObject();
    if (!device)
        return {};
    const auto p1 = m_corners.getP1();
    TextDrawResult r;
    // P1 is where the text's own top-left corner lies after turning, so drawing starts there and
    // not at the box corner. The angle is rounded to whole degrees just as computeRotatedCorners
    // rounds it: 44.6 is drawn at 45 and its corners are computed for 45.
    r.status = modFontRendering::drawRichText(device.get(), x + p1->getX(), y + p1->getY(), text,
                                              roundToInt(m_angle), m_spacing, m_widthScaling)
                   ? TextDrawStatus::Drawn
                   : TextDrawStatus::Failed;
    return r;
}

bool clsStraightTextProperties::computeCoordinates(const QString& textRTF, clsBoundingBox&)
{
    return computeCoordinates(textRTF);
}

bool clsStraightTextProperties::computeCoordinates(const QString& textRTF)
{
    const rtf::Document text = modRTF::loadRichText(textRTF);
    // Measuring uses the target of a temporary picture box, so the layout can be computed without
    // a draw context.
    ctlPictureBox measuringBox;
    int32_t w = 0;
    int32_t h = 0;
    if (!modFontRendering::measureRichText(measuringBox.target(), text, m_spacing, m_widthScaling, w, h))
        return false;
    modFontRendering::computeRotatedCorners(clsPreciseRect(0, 0, w, h), m_angle, m_corners);
    // The box is taken once, before the loop, because it is derived from the very corners the loop
    // moves. Text of 100 x 20 at 90 degrees turns to corners (40, 60), (40, -40), (60, -40), (60,
    // 60); subtracting the minimum (40, -40) leaves (0, 100), (0, 0), (20, 0), (20, 100).
    const auto box = getBoundingBox();
    for (int32_t i = 1; i <= 4; ++i) {
        if (auto p = m_corners.getPts()->getPoint(i))
            p->setPoint(p->getX() - box->getX(), p->getY() - box->getY());
    }
    return true;
}

std::shared_ptr<clsBoundingBox> clsStraightTextProperties::getBoundingBox() const
{
    // The extremes are held in 64 bits so that the subtraction and the + 1 below cannot overflow.
    // Corners from 0 to 100 give a width of 101, and four equal corners still give 1 x 1.
    int64_t minX = INT32_MAX, minY = INT32_MAX, maxX = INT32_MIN, maxY = INT32_MIN;
    for (int32_t i = 1; i <= 4; ++i) {
        const auto p = m_corners.getPts()->getPoint(i);
        if (!p)
            continue;
        minX = std::min<int64_t>(minX, p->getX());
        minY = std::min<int64_t>(minY, p->getY());
        maxX = std::max<int64_t>(maxX, p->getX());
        maxY = std::max<int64_t>(maxY, p->getY());
    }
    return std::make_shared<clsBoundingBox>(static_cast<int32_t>(minX), static_cast<int32_t>(minY),
                                            static_cast<int32_t>(maxX - minX + 1),
                                            static_cast<int32_t>(maxY - minY + 1));
}

std::shared_ptr<clsPoint> clsStraightTextProperties::getRefPoint() const
{
    const clsPoint p1 = *m_corners.getP1();
    const clsPoint p2 = *m_corners.getP2();
    const clsPoint p3 = *m_corners.getP3();
    const clsPoint p4 = *m_corners.getP4();
    // Computed in 64 bits because the alignments may hold any stored number. HAlign 2 with VAlign
    // 1 gives 1 x 3 + 2 + 1 = 6, the middle of the edge from P2 to P3. The grid turns with the
    // text, since it is built from the turned corners.
    const int64_t anchor = int64_t(m_vAlign) * 3 + m_hAlign + 1;
    if (m_hAlign < 0 || m_hAlign > 2 || m_vAlign < 0 || m_vAlign > 2 || anchor < 1 || anchor > 9)
        return std::make_shared<clsPoint>();
    switch (anchor) {
    case 1: return std::make_shared<clsPoint>(p1);
    case 2: return std::make_shared<clsPoint>(mid(p1, p2));
    case 3: return std::make_shared<clsPoint>(p2);
    case 4: return std::make_shared<clsPoint>(mid(p1, p4));
    // The centre is the middle between the midpoints of two opposite edges, each step rounded to
    // whole numbers.
    case 5: return std::make_shared<clsPoint>(mid(mid(p4, p3), mid(p1, p2)));
    case 6: return std::make_shared<clsPoint>(mid(p2, p3));
    case 7: return std::make_shared<clsPoint>(p4);
    case 8: return std::make_shared<clsPoint>(mid(p4, p3));
    default: return std::make_shared<clsPoint>(p3);
    }
}

bool clsStraightTextProperties::modify(int32_t xMinOffset, int32_t yMinOffset, int32_t xMaxOffset,
                                       int32_t yMaxOffset, QString& textRTF)
{
    if (!computeCoordinates(textRTF))
        return false;
    // Two separate boxes are needed: modifyBox changes one of them, while the other keeps the size
    // before the drag as the divisor.
    const auto old = getBoundingBox();
    auto box = getBoundingBox();
    box->modifyBox(xMinOffset, yMinOffset, xMaxOffset, yMaxOffset);
    const int32_t a = roundToInt(m_angle);
    double f;
    // The font factor follows the side of the box that lies across the lines: the height at 0 or
    // 180 degrees, the width at 90 or 270. Dragging unturned text from a height of 50 to 100 gives
    // 2. At oblique angles both sides depend on the font size, so the ratio of the diagonals is
    // used.
    if (a % 180 == 0)
        f = double(box->getHeight()) / old->getHeight();
    else if (a % 90 == 0)
        f = double(box->getWidth()) / old->getWidth();
    else
        f = std::hypot(double(box->getHeight()), double(box->getWidth()))
            / std::hypot(double(old->getHeight()), double(old->getWidth()));
    modRTF::scaleRTFFontSize(textRTF, f);
    const double saved = m_widthScaling;
    // The text is measured unstretched so that the new stretch is worked out from its natural
    // length; otherwise the old stretch would be counted again.
    m_widthScaling = 1.0;
    if (!computeCoordinates(textRTF)) {
        m_widthScaling = saved;
        return false;
    }
    const auto natural = getBoundingBox();
    if (m_allowWidthScaling) {
        // The stretch acts along the lines, so here the other side of the box counts: a dragged
        // width of 300 over a natural width of 200 gives 1.5. Oblique angles go back to 1.0.
        if (a % 180 == 0)
            m_widthScaling = double(box->getWidth()) / natural->getWidth();
        else if (a % 90 == 0)
            m_widthScaling = double(box->getHeight()) / natural->getHeight();
        else
            m_widthScaling = 1.0;
        // The corners still describe the unstretched text, so they are computed again with the
        // final scaling.
        computeCoordinates(textRTF);
    } else {
        // Without permission to stretch, a drag changes the font size only and the earlier scaling
        // comes back into force.
        m_widthScaling = saved;
        computeCoordinates(textRTF);
    }
    return true;
}

void clsStraightTextProperties::assignObject(const clsStraightTextProperties& other)
{
    m_angle = other.m_angle;
    m_hAlign = other.m_hAlign;
    m_vAlign = other.m_vAlign;
    m_spacing = other.m_spacing;
    m_allowWidthScaling = other.m_allowWidthScaling;
    m_widthScaling = other.m_widthScaling;
    m_corners.assignObject(other.m_corners);
}

bool clsStraightTextProperties::assignObject(const infPersistent& other)
{
    const auto* o = dynamic_cast<const clsStraightTextProperties*>(&other);
    if (!o)
        return false;
    assignObject(*o);
    return true;
}

QString clsStraightTextProperties::writeObject() const
{
    QString s;
    s += modBufferIO::writeValue(u"Angle", m_angle);
    s += modBufferIO::writeValue(u"HAlign", m_hAlign);
    s += modBufferIO::writeValue(u"VAlign", m_vAlign);
    s += modBufferIO::writeValue(u"Spacing", m_spacing);
    s += modBufferIO::writeBoolean(u"AllowWidthScaling", m_allowWidthScaling);
    s += modBufferIO::writeValue(u"WidthScaling", m_widthScaling);
    s += m_corners.writeObject() + QStringLiteral("\r\n");
    return modBufferIO::writeElement(getSaveTag(), s);
}

bool clsStraightTextProperties::readObject(const QString& buffer)
{
    const clsBlockWalk walk(buffer);
    return readFrom(walk.items());
}

bool clsStraightTextProperties::readFrom(const clsBlockItems& items)
{
    // Every field is overwritten, so nothing of the earlier state is mixed in. The alignments
    // arrive as floating-point numbers and are rounded, and a missing AllowWidthScaling counts as
    // false. The result is true whatever the items hold.
    m_angle = items.value(u"Angle");
    m_hAlign = roundToInt(items.value(u"HAlign"));
    m_vAlign = roundToInt(items.value(u"VAlign"));
    m_spacing = items.value(u"Spacing");
    m_allowWidthScaling = items.boolean(u"AllowWidthScaling", false);
    m_widthScaling = items.value(u"WidthScaling");
    m_corners.readFrom(items);
    return true;
}
