/*
 * Keeps what fills a shape: a plain pattern and colour, plus a gradient held by value. Reading
 * first brings text of the earlier form to the current keys, then fills the own fields, and leaves
 * the gradient to read itself. Copying works the same way, field by field and then through
 * setGradientProperties, so two fills never share a gradient.
 */
#include "document/clsFillProperties.h"

#include "core/taggedtext/modBufferIO.h"
#include "document/modDrawingDefaults.h"
#include "graphics/modColor.h"
#include "platform/runtime/rtVariant.h"

namespace {
const QString kCrLf = QStringLiteral("\r\n");
}

clsFillProperties::clsFillProperties()
    : m_pattern(modDrawingDefaults::getDefaultFillPattern()), m_color(modDrawingDefaults::getDefaultFillColor())
{
}

QString clsFillProperties::replacePoundTags(const QString& buffer)
{
    const QString text = modBufferIO::convertPoundTags(buffer, u"FillColor", u"FillColor");
    // The old key changes its meaning here: an old FillStyle item of 3 becomes FillPattern 3. The
    // new FillStyle then finds no item and reads 0, which paints that pattern.
    return modBufferIO::convertPoundTags(text, u"FillStyle", u"FillPattern");
}

QString clsFillProperties::writeObject() const
{
    return modBufferIO::writeElement(getSaveTag(), modBufferIO::writeValue(u"FillColor", m_color) +
                                                       modBufferIO::writeValue(u"FillPattern", m_pattern) +
                                                       modBufferIO::writeValue(u"FillStyle", m_style) +
                                                       m_gradient.writeObject() + kCrLf);
}

bool clsFillProperties::readObject(const QString& buffer)
{
    // The block's own tag marks the current form; converting such text would turn its items into
    // something else only if they had the old notation, so it is passed on as it is.
    const QString text = modBufferIO::isElementPresent(buffer, getSaveTag()) ? buffer : replacePoundTags(buffer);
    m_color = rt::cLng(modBufferIO::readValue(text, u"FillColor"));
    m_pattern = rt::cLng(modBufferIO::readValue(text, u"FillPattern"));
    m_style = rt::cLng(modBufferIO::readValue(text, u"FillStyle"));
    // The gradient gets the unconverted buffer because it looks for its own tag and converts its
    // own keys.
    m_gradient.readObject(buffer);
    // An empty buffer returns false, but the fields have been read as 0 by then.
    return !buffer.isEmpty();
}

bool clsFillProperties::assignObject(const infPersistent& other)
{
    const auto* source = dynamic_cast<const clsFillProperties*>(&other);
    if (!source)
        return false;
    m_color = source->m_color;
    m_pattern = source->m_pattern;
    m_style = source->m_style;
    setGradientProperties(&source->m_gradient);
    return true;
}

void clsFillProperties::setGradientProperties(const clsGradientProperties* gradient)
{
    const clsGradientProperties fresh;
    m_gradient.assignObject(gradient ? *gradient : fresh);
}

void clsFillProperties::correctColors(int32_t, int32_t)
{
    m_color = static_cast<int32_t>(modColor::getUnreservedColor(static_cast<gdi::ColorRef>(m_color)));
}
