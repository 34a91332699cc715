#include "objects/images/modImageTone.h"

#include "objects/images/modFreeImage.h"
#include "platform/runtime/rtVariant.h"
#include "texts/modL10.h"

#include <cmath>
#include <cstring>

namespace modImageTone {

std::optional<QImage> adjust(const QImage& image, int32_t brightness, int32_t contrast, double gamma, QString* error)
{
    if (image.isNull())
        return std::nullopt;
    QImage source = image.convertToFormat(QImage::Format_RGB32);
    // With nothing to adjust FreeImage would hand back the same pixels:
    // they are copied here, into the same bare picture, without opening it.
    if (brightness == 0 && contrast == 0 && gamma == 1.0) {
        QImage result(source.width(), source.height(), QImage::Format_RGB32);
        for (int y = 0; y < source.height(); ++y)
            std::memcpy(result.scanLine(y), source.constScanLine(y), size_t(source.width()) * 4);
        result.setDotsPerMeterX(image.dotsPerMeterX());
        result.setDotsPerMeterY(image.dotsPerMeterY());
        return result;
    }
    QString why;
    const modFreeImage::Api* api = modFreeImage::api(&why);
    if (!api) {
        if (error)
            *error = modL10::tr(QStringLiteral("Picture adjustments are unavailable: {%s}"), why);
        return std::nullopt;
    }
    const modFreeImage::Api& fi = *api;
    // FreeImage copies the pixels into its own bitmap and only reads these:
    // the caller's picture is lent as it is rather than copied first (a
    // camera's photograph is close to a hundred megabytes).
    FIBITMAP* bitmap = fi.FreeImage_ConvertFromRawBits(
        const_cast<BYTE*>(source.constBits()), source.width(), source.height(), static_cast<int>(source.bytesPerLine()),
        32, FI_RGBA_RED_MASK, FI_RGBA_GREEN_MASK, FI_RGBA_BLUE_MASK, TRUE);
    if (!bitmap)
        return std::nullopt;
    bool ok = true;
    if (brightness != 0)
        ok = ok && fi.FreeImage_AdjustBrightness(bitmap, brightness);
    if (contrast != 0)
        ok = ok && fi.FreeImage_AdjustContrast(bitmap, contrast);
    if (gamma != 1.0)
        ok = ok && gamma > 0.0 && fi.FreeImage_AdjustGamma(bitmap, gamma);
    if (!ok) {
        fi.FreeImage_Unload(bitmap);
        return std::nullopt;
    }
    QImage result(source.width(), source.height(), QImage::Format_RGB32);
    fi.FreeImage_ConvertToRawBits(result.bits(), bitmap, static_cast<int>(result.bytesPerLine()), 32,
                        FI_RGBA_RED_MASK, FI_RGBA_GREEN_MASK, FI_RGBA_BLUE_MASK, TRUE);
    fi.FreeImage_Unload(bitmap);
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
