#include "shell/modOptionsCommon.h"

#include "core/modBufferIO.h"
#include "platform/runtime/rtVariant.h"

#include <cmath>
#include <limits>

namespace modOptionsCommon {
namespace {

ColorConversion& colorHook()
{
    static ColorConversion hook;
    return hook;
}

} // namespace

std::optional<int32_t> toLong(double value)
{
    if (!std::isfinite(value))
        return std::nullopt;
    const double rounded = rt::roundHalfEven(value);
    if (rounded < static_cast<double>(std::numeric_limits<int32_t>::min())
        || rounded > static_cast<double>(std::numeric_limits<int32_t>::max()))
        return std::nullopt;
    return static_cast<int32_t>(rounded);
}

std::optional<int32_t> readLong(QStringView buffer, QStringView key, const QVariant& defaultValue)
{
    return toLong(modBufferIO::readValue(buffer, key, defaultValue));
}

void setUnreservedColorHook(ColorConversion conversion)
{
    colorHook() = std::move(conversion);
}

int32_t getUnreservedColor(int32_t color)
{
    const ColorConversion& hook = colorHook();
    return hook ? hook(color) : color;
}

} // namespace modOptionsCommon
