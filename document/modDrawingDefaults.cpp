#include "document/modDrawingDefaults.h"

#include "graphics/modColor.h"
#include "platform/runtime/rtVariant.h"

namespace modDrawingDefaults {
namespace {

OptionReader& reader()
{
    static OptionReader r;
    return r;
}

QVariant option(const char* name)
{
    if (!reader())
        return {};
    try {
        return reader()(QString::fromLatin1(name));
    } catch (const std::exception&) {
        return {};
    }
}

} // namespace

void setOptionReader(OptionReader r) { reader() = std::move(r); }

int32_t getDefaultDrawPattern()
{
    const QVariant v = option("DrawPattern");
    return v.isValid() ? rt::cLng(v) : 0;
}

int32_t getDefaultPenColor()
{
    const QVariant v = option("PenColor");
    return v.isValid() ? rt::cLng(v) : static_cast<int32_t>(modColor::getUnreservedColor(0));
}

double getDefaultDrawWidth()
{
    const QVariant v = option("DrawWidth");
    return v.isValid() ? rt::cDbl(v) : 1.0;
}

int32_t getDefaultFillPattern()
{
    const QVariant v = option("FillPattern");
    return v.isValid() ? rt::cLng(v) : 0;
}

int32_t getDefaultFillColor()
{
    const QVariant v = option("FillColor");
    return v.isValid() ? rt::cLng(v) : static_cast<int32_t>(modColor::getUnreservedColor(0xFFFFFF));
}

} // namespace modDrawingDefaults
