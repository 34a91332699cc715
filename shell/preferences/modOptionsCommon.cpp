/*
 * Rounds numbers to 32-bit whole ones, directly or from tagged text, and passes colours through
 * the registered colour rules.
 */
#include "shell/preferences/modOptionsCommon.h"

#include "core/taggedtext/modBufferIO.h"
#include "platform/runtime/rtVariant.h"
#include "shell/startup/infShellServices.h"
#include "texts/modServices.h"

#include <cmath>
#include <limits>

namespace modOptionsCommon {

std::optional<int32_t> toLong(double value) { return rt::toInt32(value); }

std::optional<int32_t> readLong(QStringView buffer, QStringView key, const QVariant& defaultValue)
{
    return toLong(modBufferIO::readValue(buffer, key, defaultValue));
}

int32_t getUnreservedColor(int32_t color)
{
    // The service is looked up on every call, so rules registered later take effect from then on.
    const auto* rules = modServices::Service<infColorRules>::get("modOptionsCommon.getUnreservedColor");
    return rules ? rules->unreservedColor(color) : color;
}

} // namespace modOptionsCommon
