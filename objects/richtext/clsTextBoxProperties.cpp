/*
 * Lays rich text out in a box whose size is given from outside, so a drag changes the box and not
 * the text. The extents, the start point and the vertical offset translate between the box's axes
 * and the text's own axes, and drawDocument combines them into one call to drawRichTextInBox. Text
 * is measured only for vertical alignment and for fitToBox, each time on a temporary picture box.
 * The box size is stored as doubles and rounded where whole coordinates are needed.
 */
#include "objects/richtext/clsTextBoxProperties.h"

#include "core/taggedtext/clsBlockItems.h"
#include "core/taggedtext/modBufferIO.h"
#include "graphics/ctlPictureBox.h"
#include "objects/richtext/modFontRendering.h"
#include "objects/richtext/modRTF.h"
#include "platform/runtime/rtVariant.h"
#include "shell/preferences/modDefaults.h"

#include <cmath>

namespace {

// Rounds ties to even, and gives 0 for NaN, infinity or anything outside the int32_t range.
int32_t roundToInt(double v)
{
    const double r = rt::roundHalfEven(v);
    if (!std::isfinite(r) || r > 2147483647.0 || r < -2147483648.0)
        return 0;
    return static_cast<int32_t>(r);
}

} // namespace

void clsTextBoxProperties::initializeObject()
{
    m_angle = 0.0;
    m_hAlign = 0;
    m_vAlign = 0;
    m_wordWrap = true;
    // Taken from the preferences when the object is constructed, so it overrides the initial value
    // written at the member's declaration.
    m_fitToBox = modDefaults::getDefaultFitToBox();
    m_boxWidth = 1.0;
    m_boxHeight = 1.0;
}

// Lines run along the box's width at 0 and 180 degrees and along its height at other angles. A box
// of 200 x 50 at 90 degrees has a line extent of 50 and an across extent of 200.
int32_t clsTextBoxProperties::getLineExtent() const
{
    return roundToInt(m_angle) % 180 == 0 ? roundToInt(m_boxWidth) : roundToInt(m_boxHeight);
}

int32_t clsTextBoxProperties::getAcrossExtent() const
{
    // Has to use the same angle test as getLineExtent, so that the two extents are always the two
    // different sides of the box.
    return roundToInt(m_angle) % 180 == 0 ? roundToInt(m_boxHeight) : roundToInt(m_boxWidth);
}

std::shared_ptr<clsPoint> clsTextBoxProperties::getStartPoint() const
{
    // Text at 90 degrees runs upwards, so its first line begins at the bottom of the left edge.
    // The stored angle has to be exactly 90, 180 or 270 for the start to leave the top-left
    // corner.
    if (m_angle == 90.0)
        return std::make_shared<clsPoint>(0, roundToInt(m_boxHeight));
    if (m_angle == 180.0)
        return std::make_shared<clsPoint>(roundToInt(m_boxWidth), roundToInt(m_boxHeight));
    if (m_angle == 270.0)
        return std::make_shared<clsPoint>(roundToInt(m_boxWidth), 0);
    return std::make_shared<clsPoint>(0, 0);
}

void clsTextBoxProperties::getVerticalOffset(const QString& textRTF, int32_t& dx, int32_t& dy) const
{
    dx = 0;
    dy = 0;
    // Top alignment needs no offset, so the text is not even parsed.
    if (m_vAlign != 0)
        getVerticalOffset(modRTF::loadRichText(textRTF), dx, dy);
}

void clsTextBoxProperties::getVerticalOffset(const rtf::Document& text, int32_t& dx, int32_t& dy) const
{
    dx = 0;
    dy = 0;
    if (m_vAlign == 0)
        return;
    ctlPictureBox measuringBox;
    int32_t w = 0;
    int32_t h = 0;
    // If measuring fails, both offsets stay 0 and the text is placed as if aligned to the top.
    if (!modFontRendering::measureRichText(measuringBox.target(), text, 0.0, 1.0, w, h))
        return;
    int32_t q = 0;
    // Text 40 high in an across extent of 100 moves by 60 for bottom alignment and by 30 for
    // middle.
    if (m_vAlign == 2)
        q = getAcrossExtent() - h;
    else if (m_vAlign == 1)
        q = roundToInt((getAcrossExtent() - h) / 2.0);
    // Text taller than the box would get a negative offset and start outside it, so it starts at
    // the edge instead.
    if (q < 0)
        q = 0;
    // The offset follows the direction in which one line succeeds another: to the right at 90
    // degrees, upwards at 180, to the left at 270 and downwards otherwise.
    if (m_angle == 90.0)
        dx = q;
    else if (m_angle == 180.0)
        dy = -q;
    else if (m_angle == 270.0)
        dx = -q;
    else
        dy = q;
}

TextDrawResult clsTextBoxProperties::draw(clsDrawContext& context, const QString& textRTF, int32_t x, int32_t y)
{
    if (!context.getDrawDevice().getDeviceObject())
        return {};
    return drawDocument(context, modRTF::loadRichText(textRTF), x, y);
}

TextDrawResult clsTextBoxProperties::drawDocument(clsDrawContext& context, const rtf::Document& text, int32_t x,
                                                  int32_t y)
{
    const std::shared_ptr<clsDrawTarget> device = context.getDrawDevice().getDeviceObject();
    if (!device)
        return {};
    int32_t dx = 0;
    int32_t dy = 0;
    getVerticalOffset(text, dx, dy);
    const auto start = getStartPoint();
    return modFontRendering::drawRichTextInBox(device.get(), x + start->getX() + dx, y + start->getY() + dy,
                                               getLineExtent(), getAcrossExtent(), text, roundToInt(m_angle), 0.0,
                                               1.0, m_wordWrap, modTextLayout::markerFor(context));
}

bool clsTextBoxProperties::modify(int32_t xMinOffset, int32_t yMinOffset, int32_t xMaxOffset, int32_t yMaxOffset,
                                  QString& textRTF)
{
    auto box = getBoundingBox();
    box->modifyBox(xMinOffset, yMinOffset, xMaxOffset, yMaxOffset);
    // Only the size of the moved box is kept, because the layout's own box begins at (0, 0). The
    // text comes back unchanged.
    computeCoordinates(textRTF, *box);
    return true;
}

// Does not look at m_fitToBox, so the caller decides whether the reduction applies.
bool clsTextBoxProperties::fitToBox(QString& textRTF) const
{
    const rtf::Document text = modRTF::loadRichText(textRTF);
    ctlPictureBox measuringBox;
    int32_t w = 0;
    int32_t h = 0;
    if (!modFontRendering::measureRichText(measuringBox.target(), text, 0.0, 1.0, w, h))
        return false;
    const int32_t extent = getLineExtent();
    // An extent of 0 would give a factor of 0, hence the second test. A width of 400 in an extent
    // of 210 gives 210 / 420 = 0.5, which brings the line to about 200, leaving a small margin for
    // rounding of font sizes.
    if (w > extent && extent > 0)
        return modRTF::scaleRTFFontSize(textRTF, extent / (w * 1.05));
    return false;
}

bool clsTextBoxProperties::computeCoordinates(const QString&, clsBoundingBox& outerBounds)
{
    m_boxWidth = outerBounds.getWidth();
    m_boxHeight = outerBounds.getHeight();
    return true;
}

std::shared_ptr<clsBoundingBox> clsTextBoxProperties::getBoundingBox() const
{
    return std::make_shared<clsBoundingBox>(0, 0, roundToInt(m_boxWidth), roundToInt(m_boxHeight));
}

std::shared_ptr<clsPoint> clsTextBoxProperties::getRefPoint() const
{
    // The centre of the box, whatever the alignment. Halves go to the even number: a width of 5
    // gives 2 and a width of 7 gives 4.
    return std::make_shared<clsPoint>(roundToInt(m_boxWidth / 2.0), roundToInt(m_boxHeight / 2.0));
}

void clsTextBoxProperties::assignObject(const clsTextBoxProperties& o)
{
    m_angle = o.m_angle;
    m_hAlign = o.m_hAlign;
    m_vAlign = o.m_vAlign;
    m_wordWrap = o.m_wordWrap;
    m_boxWidth = o.m_boxWidth;
    m_boxHeight = o.m_boxHeight;
    m_fitToBox = o.m_fitToBox;
}

bool clsTextBoxProperties::assignObject(const infPersistent& other)
{
    const auto* o = dynamic_cast<const clsTextBoxProperties*>(&other);
    if (!o)
        return false;
    assignObject(*o);
    return true;
}

QString clsTextBoxProperties::writeObject() const
{
    QString s;
    s += modBufferIO::writeValue(u"Angle", m_angle);
    s += modBufferIO::writeValue(u"HAlign", m_hAlign);
    s += modBufferIO::writeValue(u"VAlign", m_vAlign);
    s += modBufferIO::writeBoolean(u"WordWrap", m_wordWrap);
    s += modBufferIO::writeValue(u"BoxWidth", m_boxWidth);
    s += modBufferIO::writeValue(u"BoxHeight", m_boxHeight);
    s += modBufferIO::writeBoolean(u"FitToBox", m_fitToBox);
    return modBufferIO::writeElement(getSaveTag(), s);
}

bool clsTextBoxProperties::readObject(const QString& buffer)
{
    const clsBlockWalk walk(buffer);
    return readFrom(walk.items());
}

bool clsTextBoxProperties::readFrom(const clsBlockItems& items)
{
    m_angle = items.value(u"Angle");
    m_hAlign = roundToInt(items.value(u"HAlign"));
    m_vAlign = roundToInt(items.value(u"VAlign"));
    // A missing WordWrap or FitToBox reads as false, whatever a newly constructed object starts
    // with.
    m_wordWrap = items.boolean(u"WordWrap", false);
    m_boxWidth = items.value(u"BoxWidth");
    m_boxHeight = items.value(u"BoxHeight");
    m_fitToBox = items.boolean(u"FitToBox", false);
    return true;
}
