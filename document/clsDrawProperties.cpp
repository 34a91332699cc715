/*
 * Holds an outline's three values and moves them between memory and tagged text. writeObject wraps
 * them in the object's own block and readObject looks them up under the same keys, so a key
 * changed in one must change in the other. assignObject copies them between instances, and
 * correctColors touches the colour alone.
 */
#include "document/clsDrawProperties.h"

#include "core/taggedtext/modBufferIO.h"
#include "document/modDrawingDefaults.h"
#include "graphics/modColor.h"
#include "platform/runtime/rtVariant.h"

clsDrawProperties::clsDrawProperties()
    : m_pattern(modDrawingDefaults::getDefaultDrawPattern()),
      m_color(modDrawingDefaults::getDefaultPenColor()),
      m_width(modDrawingDefaults::getDefaultDrawWidth())
{
}

QString clsDrawProperties::writeObject() const
{
    return modBufferIO::writeElement(getSaveTag(), modBufferIO::writeValue(u"DrawPattern", m_pattern) +
                                                       modBufferIO::writeValue(u"DrawColor", m_color) +
                                                       modBufferIO::writeValue(u"DrawWidth", m_width));
}

bool clsDrawProperties::readObject(const QString& buffer)
{
    if (buffer.isEmpty())
        return false;
    m_pattern = rt::cLng(modBufferIO::readValue(buffer, u"DrawPattern"));
    // A text that has other items but no DrawColor sets the colour to 0, black, instead of keeping
    // the old one.
    m_color = rt::cLng(modBufferIO::readValue(buffer, u"DrawColor"));
    m_width = modBufferIO::readValue(buffer, u"DrawWidth");
    return true;
}

bool clsDrawProperties::assignObject(const infPersistent& other)
{
    // The cast gives null for a source of another class, which is refused before a field changes.
    const auto* source = dynamic_cast<const clsDrawProperties*>(&other);
    if (!source)
        return false;
    m_width = source->m_width;
    m_pattern = source->m_pattern;
    m_color = source->m_color;
    return true;
}

void clsDrawProperties::correctColors(int32_t, int32_t)
{
    m_color = static_cast<int32_t>(modColor::getUnreservedColor(static_cast<gdi::ColorRef>(m_color)));
}
