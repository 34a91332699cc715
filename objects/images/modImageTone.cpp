#include "objects/images/modImageTone.h"

#include "platform/runtime/rtVariant.h"

#include <FreeImage.h>
#include <cmath>
#include <cstring>

namespace modImageTone {

std::optional<QImage> adjust(const QImage& image, int32_t brightness, int32_t contrast, double gamma)
{
    if (image.isNull())
        return std::nullopt;
    QImage source = image.convertToFormat(QImage::Format_RGB32);
    FIBITMAP* bitmap = FreeImage_ConvertFromRawBits(source.bits(), source.width(), source.height(),
                                                    static_cast<int>(source.bytesPerLine()), 32, FI_RGBA_RED_MASK,
                                                    FI_RGBA_GREEN_MASK, FI_RGBA_BLUE_MASK, TRUE);
    if (!bitmap)
        return std::nullopt;
    bool ok = true;
    if (brightness != 0)
        ok = ok && FreeImage_AdjustBrightness(bitmap, brightness);
    if (contrast != 0)
        ok = ok && FreeImage_AdjustContrast(bitmap, contrast);
    if (gamma != 1.0)
        ok = ok && gamma > 0.0 && FreeImage_AdjustGamma(bitmap, gamma);
    if (!ok) {
        FreeImage_Unload(bitmap);
        return std::nullopt;
    }
    QImage result(source.width(), source.height(), QImage::Format_RGB32);
    FreeImage_ConvertToRawBits(result.bits(), bitmap, static_cast<int>(result.bytesPerLine()), 32,
                               FI_RGBA_RED_MASK, FI_RGBA_GREEN_MASK, FI_RGBA_BLUE_MASK, TRUE);
    FreeImage_Unload(bitmap);
    result.setDotsPerMeterX(image.dotsPerMeterX());
    result.setDotsPerMeterY(image.dotsPerMeterY());
    return result;
}

int32_t quadrantIndex(double angle)
{
    const double rounded = rt::roundHalfEven(angle + 45.0);
    if (!std::isfinite(rounded) || std::fabs(rounded) > 2e9)
        return 0;
    const int64_t r = static_cast<int64_t>(rounded) % 360;
    return static_cast<int32_t>(r / 90);
}

} // namespace modImageTone
