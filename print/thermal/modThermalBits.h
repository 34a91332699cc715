#pragma once
// Shared by the EPL2 and ZPL2 writers: lengths in mils to printer dots, and
// a picture as 1-bit rows.
#include <QByteArray>
#include <QImage>
#include <cstdint>

namespace modThermalBits {

// dpi x mils / 1000 rounded to the nearest dot, halves to even.
int32_t milsToDots(double mils, int32_t dpi);

// Bytes per row of a 1-bit image w dots wide: whole 32-bit words.
int32_t rowBytes(int32_t width);

// The image drawn at its own size at the top left of a white w x h field,
// as rows top first, leftmost dot in the most significant bit, a set bit
// for a white dot. Dots past the image and the row padding are white.
// A dot prints when its grey level is below the middle.
QByteArray monochromeBits(const QImage& image, int32_t width, int32_t height);

} // namespace modThermalBits
