#pragma once
// The colour conventions every drawing part shares: the reserved colour
// that marks transparent pixels and its substitute (chosen from the
// screen's colour depth at start-up), making design colours unreserved,
// the design canvas shades, the default custom colours and system colour
// translation. Colours are 0x00BBGGRR.
#include "platform/gdi/gdiSurface.h"
#include "platform/gdi/gdiTypes.h"

#include <QVector>
#include <cstdint>
#include <functional>

namespace modColor {

// Written only by initializeReservedColors; 0 before it runs.
extern gdi::ColorRef reservedColor;
extern gdi::ColorRef reservedSubstituteColor;

// The screen's bits per pixel: the primary screen's depth, 32 without a
// screen. A test or headless start may set its own; empty restores it.
void setScreenDepthProvider(std::function<int32_t()> provider);

void initializeReservedColors();
// The depth read by the last initializeReservedColors (0 before).
int32_t getScreenBitsPerPixel();
// A colour the screen would show as the reserved colour becomes the
// substitute; any other colour is returned unchanged.
gdi::ColorRef getUnreservedColor(gdi::ColorRef color);
// The colour a screen of that depth shows for a colour.
gdi::ColorRef getNearestColor(gdi::ColorRef color, int32_t bitsPerPixel);
int32_t getBitsPerPixel(const gdi::Surface* dc);
gdi::ColorRef getReservedColorForDepth(int32_t bitsPerPixel);
gdi::ColorRef getSubstituteColorForDepth(int32_t bitsPerPixel);

// Fills indexes 0 to 15 with greys 241 down to 31; an array without index
// 15 is reported and left unchanged.
void initializeCustomColors(QVector<gdi::ColorRef>& colors);

gdi::ColorRef getLighterShadeColor();
gdi::ColorRef getLightShadeColor();
gdi::ColorRef getBaseShadeColor();
gdi::ColorRef getDarkShadeColor();
gdi::ColorRef getDarkerShadeColor();
gdi::ColorRef getDarkestShadeColor();

// An ordinary colour comes back unchanged; 0x80000000 + index is the
// current colour of that system colour; anything that cannot translate
// gives the default.
gdi::ColorRef translateOleColor(uint32_t oleColor, gdi::ColorRef defaultColor);
gdi::ColorRef getSystemFaceColor();
gdi::ColorRef getButtonFaceColor();

} // namespace modColor
