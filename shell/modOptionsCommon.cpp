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

std::optional<int32_t> toLong(double value) { return rt::toInt32(value); }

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
