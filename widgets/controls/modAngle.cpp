#include "widgets/controls/modAngle.h"

#include "platform/runtime/rtVariant.h"

namespace modAngle {

int32_t getQuadrantIndexForAngle(double angle)
{
    const auto n = rt::toInt32(angle + 45);
    return n ? (*n % 360) / 90 : 0;
}

int32_t getAngleForQuadrantIndex(int32_t index)
{
    return index >= 0 && index <= 3 ? index * 90 : 0;
}

} // namespace modAngle
