#include "objects/images/modImageTone.h"

#include "platform/runtime/modLoadableModules.h"
#include "platform/runtime/rtVariant.h"
#include "texts/modL10.h"

#include <FreeImage.h>
#include <cmath>
#include <cstring>

namespace modImageTone {

namespace {

// FreeImage is opened on the first adjustment, not at start-up.
constexpr auto kFreeImageLibrary = "libfreeimage.so.3";

struct FreeImageApi {
    decltype(&FreeImage_ConvertFromRawBits) convertFromRawBits = nullptr;
    decltype(&FreeImage_ConvertToRawBits) convertToRawBits = nullptr;
    decltype(&FreeImage_AdjustBrightness) adjustBrightness = nullptr;
    decltype(&FreeImage_AdjustContrast) adjustContrast = nullptr;
    decltype(&FreeImage_AdjustGamma) adjustGamma = nullptr;
    decltype(&FreeImage_Unload) unload = nullptr;
    QString error; // why the library is unusable; empty when it loaded
};

// The functions, taken once per process.
const FreeImageApi& freeImage()
{
    static const FreeImageApi api = [] {
        FreeImageApi a;
        modLoadableModules::load({QString::fromLatin1(kFreeImageLibrary)}, &a.error,
                                 std::pair{&a.convertFromRawBits, "FreeImage_ConvertFromRawBits"},
                                 std::pair{&a.convertToRawBits, "FreeImage_ConvertToRawBits"},
                                 std::pair{&a.adjustBrightness, "FreeImage_AdjustBrightness"},
                                 std::pair{&a.adjustContrast, "FreeImage_AdjustContrast"},
                                 std::pair{&a.adjustGamma, "FreeImage_AdjustGamma"},
                                 std::pair{&a.unload, "FreeImage_Unload"});
        return a;
    }();
    return api;
}

} // namespace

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
    const FreeImageApi& fi = freeImage();
    if (!fi.error.isEmpty()) {
        if (error)
            *error = modL10::tr(QStringLiteral("Picture adjustments are unavailable: {%s}"), fi.error);
        return std::nullopt;
    }
    FIBITMAP* bitmap = fi.convertFromRawBits(source.bits(), source.width(), source.height(),
                                             static_cast<int>(source.bytesPerLine()), 32, FI_RGBA_RED_MASK,
                                             FI_RGBA_GREEN_MASK, FI_RGBA_BLUE_MASK, TRUE);
    if (!bitmap)
        return std::nullopt;
    bool ok = true;
    if (brightness != 0)
        ok = ok && fi.adjustBrightness(bitmap, brightness);
    if (contrast != 0)
        ok = ok && fi.adjustContrast(bitmap, contrast);
    if (gamma != 1.0)
        ok = ok && gamma > 0.0 && fi.adjustGamma(bitmap, gamma);
    if (!ok) {
        fi.unload(bitmap);
        return std::nullopt;
    }
    QImage result(source.width(), source.height(), QImage::Format_RGB32);
    fi.convertToRawBits(result.bits(), bitmap, static_cast<int>(result.bytesPerLine()), 32,
                        FI_RGBA_RED_MASK, FI_RGBA_GREEN_MASK, FI_RGBA_BLUE_MASK, TRUE);
    fi.unload(bitmap);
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
