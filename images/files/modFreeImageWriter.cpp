/*
 * Turns a decoded image into the bytes of a file in one of FreeImage's formats, wholly in memory.
 * The pixels are copied into a FreeImage bitmap, reduced to a palette for GIF, saved to a memory
 * stream and copied out from there. Each failure returns nothing, with the reason put in error if
 * the caller gave one, and the holders release whatever was made by then.
 */
#include "images/files/modFreeImageWriter.h"

#include "objects/images/modFreeImage.h"
#include "texts/modL10.h"

namespace modFreeImageWriter {

namespace {

// Releases a bitmap or a memory stream when the write ends, however it ends.
template <class T, class Release>
struct Held {
    // May be null, in which case nothing is released. The holder must not be copied, or both
    // copies would release the same handle.
    T* handle;
    Release release;
    ~Held()
    {
        if (handle)
            release(handle);
    }
};

} // namespace

std::optional<QByteArray> write(const QImage& image, int32_t format, QString* error)
{
    const auto fail = [&](const QString& why) -> std::optional<QByteArray> {
        if (error)
            *error = why;
        return std::nullopt;
    };
    if (image.isNull())
        return fail(modL10::tr(QStringLiteral("There is no picture to save.")));
    QString why;
    const modFreeImage::Api* api = modFreeImage::api(&why);
    if (!api)
        return fail(modL10::tr(QStringLiteral("Pictures of this format cannot be written: {%s}"), why));
    const modFreeImage::Api& fi = *api;
    // 24 bits, rows padded to 4 bytes and stored top-down, in FreeImage's
    // blue-green-red order.
    QImage rgb = image.convertToFormat(QImage::Format_RGB888).rgbSwapped();
    // The row length is passed because of the padding: 3 pixels take 9 bytes but a row holds 12.
    // FreeImage copies the pixels, and the final TRUE says that the first row is the top one.
    Held<FIBITMAP, decltype(fi.FreeImage_Unload)> bitmap{
        fi.FreeImage_ConvertFromRawBits(rgb.bits(), rgb.width(), rgb.height(), static_cast<int>(rgb.bytesPerLine()),
                                        24, FI_RGBA_RED_MASK, FI_RGBA_GREEN_MASK, FI_RGBA_BLUE_MASK, TRUE),
        fi.FreeImage_Unload};
    if (!bitmap.handle)
        return fail(modL10::tr(QStringLiteral("There is no picture to save.")));
    // The resolution is passed on only when both directions are known.
    if (image.dotsPerMeterX() > 0 && image.dotsPerMeterY() > 0) {
        fi.FreeImage_SetDotsPerMeterX(bitmap.handle, static_cast<unsigned>(image.dotsPerMeterX()));
        fi.FreeImage_SetDotsPerMeterY(bitmap.handle, static_cast<unsigned>(image.dotsPerMeterY()));
    }
    Held<FIBITMAP, decltype(fi.FreeImage_Unload)> indexed{nullptr, fi.FreeImage_Unload};
    // Points to the bitmap to save without owning it; the holders still release both.
    FIBITMAP* written = bitmap.handle;
    // GIF holds at most 256 colours, so the 24-bit bitmap cannot be saved as it is.
    if (format == FIF_GIF) {
        indexed.handle = fi.FreeImage_ColorQuantize(bitmap.handle, FIQ_WUQUANT);
        if (!indexed.handle)
            return fail(modL10::tr(QStringLiteral("The picture could not be reduced to 256 colours.")));
        written = indexed.handle;
    }
    Held<FIMEMORY, decltype(fi.FreeImage_CloseMemory)> memory{fi.FreeImage_OpenMemory(nullptr, 0),
                                                              fi.FreeImage_CloseMemory};
    if (!memory.handle || !fi.FreeImage_SaveToMemory(static_cast<FREE_IMAGE_FORMAT>(format), written, memory.handle, 0))
        return fail(modL10::tr(QStringLiteral("Pictures of this format cannot be written: {%s}"),
                               QStringLiteral("FreeImage")));
    // FreeImage lends a pointer into the stream's own buffer. It must not be freed here and is
    // good only until the stream closes, so the bytes are copied into the result before the holder
    // closes it.
    BYTE* data = nullptr;
    DWORD size = 0;
    if (!fi.FreeImage_AcquireMemory(memory.handle, &data, &size) || !data)
        return fail(modL10::tr(QStringLiteral("There is no picture to save.")));
    return QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
}

} // namespace modFreeImageWriter
