/*
 * Stores the design grid's spacing, colour, style and visibility as tagged text and reads them
 * back. The spacing decides whether a text counts as holding a grid at all; the other items are
 * looked at only after it has passed.
 */
#include "document/clsGridSettings.h"

#include "core/taggedtext/modBufferIO.h"
#include "graphics/modColor.h"
#include "platform/runtime/rtVariant.h"

#include <limits>

namespace {

// Writes to out only when the conversion gives a value, so a number that does not fit leaves the
// field as it was.
bool toLong(double v, int32_t& out)
{
    const std::optional<int32_t> r = rt::toInt32(v);
    if (r)
        out = *r;
    return r.has_value();
}

} // namespace

clsGridSettings::clsGridSettings()
    : m_color(static_cast<int32_t>(modColor::getUnreservedColor(0xC0C0C0)))
{
}

QString clsGridSettings::writeObject() const
{
    using namespace modBufferIO;
    return writeElement(getSaveTag(), writeValue(u"GridSize", m_size) + writeValue(u"GridColor", m_color)
                                          + writeValue(u"GridStyle", m_style)
                                          + writeBoolean(u"GridVisibility", m_visible));
}

bool clsGridSettings::readObject(const QString& buffer)
{
    using namespace modBufferIO;
    const double size = readValue(buffer, u"GridSize");
    // The negated test also turns away NaN, for which size <= 0 would be false. The result is
    // still true: a text without a grid is no failure.
    if (!(size > 0))
        return true;
    m_size = size;
    toLong(readValue(buffer, u"GridColor"), m_color);
    toLong(readValue(buffer, u"GridStyle"), m_style);
    m_visible = readBoolean(buffer, u"GridVisibility", true);
    return true;
}

bool clsGridSettings::assignObject(const infPersistent& other)
{
    const auto* o = dynamic_cast<const clsGridSettings*>(&other);
    if (!o)
        return false;
    *this = *o;
    return true;
}
