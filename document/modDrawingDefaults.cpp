/*
 * Forwards each drawing default straight to modDefaults and keeps no copy, so every call asks the
 * preferences anew and document code needs no preferences header.
 */
#include "document/modDrawingDefaults.h"

#include "shell/preferences/modDefaults.h"

namespace modDrawingDefaults {

int32_t getDefaultDrawPattern() { return modDefaults::getDefaultDrawPattern(); }
int32_t getDefaultPenColor() { return modDefaults::getDefaultPenColor(); }
double getDefaultDrawWidth() { return modDefaults::getDefaultDrawWidth(); }
int32_t getDefaultFillPattern() { return modDefaults::getDefaultFillPattern(); }
int32_t getDefaultFillColor() { return modDefaults::getDefaultFillColor(); }

} // namespace modDrawingDefaults
