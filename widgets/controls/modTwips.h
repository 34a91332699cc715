#pragma once
// Control sizes are given in twips; widgets are placed in pixels. The
// screen's twips per pixel (15 at 96 dots per inch) converts between them.
#include <cstdint>

namespace modTwips {

double twipsPerPixel();
int32_t toPixels(double twips);
int32_t toTwips(double pixels);

} // namespace modTwips
