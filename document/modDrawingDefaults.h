#pragma once
// The outline and fill that new design objects start with: the logged-in
// user's drawing options, read through the preferences' one set of
// defaults (modDefaults), so a new outline follows what the user chose;
// without a user record the built-in values (solid black outline 1 mil
// wide, solid white fill, colours kept off the reserved colour).
#include <cstdint>

namespace modDrawingDefaults {

int32_t getDefaultDrawPattern();
int32_t getDefaultPenColor();
double getDefaultDrawWidth();
int32_t getDefaultFillPattern();
int32_t getDefaultFillColor();

} // namespace modDrawingDefaults
