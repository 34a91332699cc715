#pragma once
// The rulers' graduation: how far apart the numbered ticks are, from the
// visible length in the display unit.
#include <cstdint>

class QLocale;
class QString;

namespace modRulers {

// The major step in display units: a whole power of the unit's step
// factor, so that the visible length holds fewer than 12 major steps.
double computeRulerStep(double visibleLength, int32_t divisor);
// The length of the tick at index i, as a fraction of the ruler's depth,
// with n ticks per major step.
double tickLength(int64_t index, int32_t subdivisions);
// The number written at a major tick, in the language's digits and decimal
// sign, as the position boxes beside the ruler write theirs ("0,5" in
// French), without a thousands separator.
QString tickLabel(double value, const QLocale& locale);

} // namespace modRulers
