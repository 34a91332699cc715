#pragma once
// The application-wide mouse pointer as one value: 0 is the default (each
// window shows its own cursor), 11 the hourglass. Kept as one override
// cursor of the GUI application, which this module alone pushes and pops.
#include <cstdint>

namespace modScreenPointer {

inline constexpr int32_t pointerDefault = 0;
inline constexpr int32_t pointerHourglass = 11;

// The value this module shows; the default while it shows none, even
// under a cursor another part of the program set for itself.
int32_t getScreenPointer();
// Values without a cursor shape show the default pointer.
void setScreenPointer(int32_t value);

} // namespace modScreenPointer
