/*
 * Chooses the rulers' major step by scaling the visible length by the unit's factor until it
 * crosses 12, and ranks the ticks between two numbers by their remainder.
 */
#include "designer/docwindow/modRulers.h"

#include "core/helpers/modLocale.h"
#include "platform/runtime/rtVariant.h"

#include <QString>

#include <cmath>
#include <cstdlib>

namespace modRulers {

double computeRulerStep(double visibleLength, int32_t divisor)
{
    if (!(visibleLength > 0))
        return 1;
    // A factor of 1 or less would never bring the length across 12, and the loops below would not
    // end.
    if (divisor <= 1)
        return visibleLength;
    double length = visibleLength;
    if (length >= 12) {
        double step = 1;
        while (length >= 12) {
            step *= divisor;
            length = std::floor(rt::roundHalfEven(length) / divisor);
        }
        return step;
    }
    // Starting one factor too high makes up for the first pass, which always runs here: 10 inches
    // with factor 2 gives step 1.
    double step = divisor;
    while (length < 12) {
        step /= divisor;
        length *= divisor;
    }
    return step;
}

double tickLength(int64_t index, int32_t subdivisions)
{
    if (subdivisions <= 0)
        return 0.1;
    // The remainder of a negative index is negative, so its size is taken to mirror the ticks
    // before zero.
    const int64_t r = std::llabs(index % subdivisions);
    if (r == 0)
        return 0.4;
    if (r == std::lround(subdivisions / 2.0))
        return subdivisions % 2 == 0 ? 0.3 : 0.1;
    if (r == std::lround(subdivisions / 4.0) || r == std::lround(3.0 * subdivisions / 4.0))
        return subdivisions % 4 == 0 ? 0.2 : 0.1;
    return 0.1;
}

QString tickLabel(double value, const QLocale& locale) { return modLocale::plainNumber(locale, value, 10); }

} // namespace modRulers
