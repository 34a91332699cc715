/*
 * Converts between twips, 1440 to the inch, and screen pixels, rounding to the nearest whole
 * number.
 */
#include "widgets/controls/modTwips.h"

#include "core/helpers/modMeasurements.h"

#include <cmath>

namespace modTwips {

double twipsPerPixel()
{
    const double dpi = modMeasurements::getScreenDpi();
    // Without a positive dpi the value for 96 dpi is used, which also avoids dividing by zero.
    return dpi > 0.0 ? 1440.0 / dpi : 15.0;
}

int32_t toPixels(double twips)
{
    return static_cast<int32_t>(std::lround(twips / twipsPerPixel()));
}

int32_t toTwips(double pixels)
{
    return static_cast<int32_t>(std::lround(pixels * twipsPerPixel()));
}

} // namespace modTwips
