#pragma once
// Brightness, contrast and gamma of a decoded picture, by FreeImage's
// adjustments (percentages from -100 to 100; gamma above 0). Only pixels
// already decoded by Qt's readers reach FreeImage here. FreeImage is opened
// on the first adjustment, so that starting the program does not load it.
#include <QImage>
#include <QString>
#include <cstdint>
#include <optional>

namespace modImageTone {

// The toned copy: brightness (skipped at 0), contrast (skipped at 0) and
// gamma (skipped at exactly 1.0), in that order; nullopt when FreeImage
// refuses a step (a gamma of 0 or below, say), or when FreeImage cannot be
// opened: then error says so, with the system's reason.
std::optional<QImage> adjust(const QImage& image, int32_t brightness, int32_t contrast, double gamma,
                             QString* error = nullptr);
// The quarter turns (0 to 3) of an angle in degrees: (angle + 45) rounded
// half to even, its remainder by 360, divided by 90.
int32_t quadrantIndex(double angle);

} // namespace modImageTone
