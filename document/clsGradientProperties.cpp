/*
 * Keeps a gradient's two colours and its direction. A new gradient takes its colours from the
 * user's drawing defaults, while a read one takes all three values from the text, after old keys
 * have been converted. clsFillProperties owns one of these and hands it the same buffer it reads
 * itself.
 */
#include "document/clsGradientProperties.h"

#include "core/taggedtext/modBufferIO.h"
#include "document/modDrawingDefaults.h"
#include "graphics/modColor.h"
#include "platform/runtime/rtVariant.h"

clsGradientProperties::clsGradientProperties()
{
    const int32_t pen = modDrawingDefaults::getDefaultPenColor();
    const int32_t fill = modDrawingDefaults::getDefaultFillColor();
    // Equal defaults would give a gradient with no visible change, so two contrasting colours
    // replace them. Both go through getUnreservedColor, so neither end takes the reserved colour.
    if (pen == fill) {
        m_start = static_cast<int32_t>(modColor::getUnreservedColor(0));
        m_end = static_cast<int32_t>(modColor::getUnreservedColor(0xFFFFFF));
    } else {
        m_start = pen;
        m_end = fill;
    }
}

QString clsGradientProperties::replacePoundTags(const QString& buffer)
{
    // The key names stay the same in all three calls; only the notation around them changes. Each
    // call works on the result of the one before.
    QString text = modBufferIO::convertPoundTags(buffer, u"StartColor", u"StartColor");
    text = modBufferIO::convertPoundTags(text, u"EndColor", u"EndColor");
    return modBufferIO::convertPoundTags(text, u"GradientStyle", u"GradientStyle");
}

QString clsGradientProperties::writeObject() const
{
    return modBufferIO::writeElement(getSaveTag(), modBufferIO::writeValue(u"StartColor", m_start) +
                                                       modBufferIO::writeValue(u"EndColor", m_end) +
                                                       modBufferIO::writeValue(u"GradientStyle", m_type));
}

bool clsGradientProperties::readObject(const QString& buffer)
{
    const QString text = modBufferIO::isElementPresent(buffer, getSaveTag()) ? buffer : replacePoundTags(buffer);
    // A text lacking one of the colours sets that end to 0, so the colours chosen by the
    // constructor do not survive a read.
    m_start = rt::cLng(modBufferIO::readValue(text, u"StartColor"));
    m_end = rt::cLng(modBufferIO::readValue(text, u"EndColor"));
    m_type = rt::cLng(modBufferIO::readValue(text, u"GradientStyle"));
    return !buffer.isEmpty();
}

bool clsGradientProperties::assignObject(const infPersistent& other)
{
    const auto* source = dynamic_cast<const clsGradientProperties*>(&other);
    if (!source)
        return false;
    m_start = source->m_start;
    m_end = source->m_end;
    m_type = source->m_type;
    return true;
}

void clsGradientProperties::correctColors(int32_t, int32_t)
{
    // Each end is mapped on its own. clsFillProperties::correctColors does not come here, so the
    // owner of a fill has to call this for the gradient as well.
    m_start = static_cast<int32_t>(modColor::getUnreservedColor(static_cast<gdi::ColorRef>(m_start)));
    m_end = static_cast<int32_t>(modColor::getUnreservedColor(static_cast<gdi::ColorRef>(m_end)));
}
