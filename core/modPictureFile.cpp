/*
 * Decodes picture bytes into shared QImages and encodes images as BMP. Loading tries metafiles
 * first, then Qt, then FreeImage for the few formats it is allowed to handle. The decoders check
 * the stated dimensions, where known, before pixels are allocated, and the real ones afterwards.
 * Results come back as a null picture or false plus an optional Fault, and running out of memory
 * is reported as TooLarge.
 */
#include "core/modPictureFile.h"

#include "platform/metafile/mfMetafile.h"

#include <FreeImage.h>

#include <QBuffer>
#include <QFile>
#include <QImageReader>
#include <QImageWriter>

#include <new>

namespace modPictureFile {
namespace {

void setFault(Fault* out, Fault f)
{
    if (out)
        *out = f;
}

// Qt's limit is in MiB of decoded pixels; ours in pixels of 32 bits.
constexpr int kQtAllocationLimitMb = static_cast<int>(kMaxPixels * 4 / (1024 * 1024));

// A null result with the fault untouched means that Qt does not know the format. The caller starts
// with Undecodable, which lets FreeImage try next, whereas TooLarge ends the attempt.
Picture loadWithQt(const QByteArray& bytes, Fault& fault)
{
    QBuffer device;
    device.setData(bytes);
    if (!device.open(QIODevice::ReadOnly))
        return nullptr;
    QImageReader reader(&device);
    reader.setDecideFormatFromContent(true);
    reader.setAllocationLimit(kQtAllocationLimitMb);
    if (!reader.canRead())
        return nullptr;
    const QSize stated = reader.size();
    // Not every format states its size in advance, so an invalid size passes here and the decoded
    // image is checked again below.
    if (stated.isValid() && !dimensionsFit(stated)) {
        fault = Fault::TooLarge;
        return nullptr;
    }
    QImage image;
    if (!reader.read(&image) || image.isNull()) {
        fault = Fault::Undecodable;
        return nullptr;
    }
    if (!dimensionsFit(image.size())) {
        fault = Fault::TooLarge;
        return nullptr;
    }
    return std::make_shared<QImage>(std::move(image));
}

void quietFreeImage(FREE_IMAGE_FORMAT, const char*) {}

// FreeImage reads straight from the given bytes without copying them, so they must outlive this
// object. The const is cast away only because the function takes a non-const pointer.
struct FreeImageMemory {
    FIMEMORY* handle;
    explicit FreeImageMemory(const QByteArray& bytes)
        : handle(FreeImage_OpenMemory(
              reinterpret_cast<BYTE*>(const_cast<char*>(bytes.constData())),
              static_cast<DWORD>(bytes.size())))
    {
    }
    ~FreeImageMemory()
    {
        if (handle)
            FreeImage_CloseMemory(handle);
    }
};

// Unloads the bitmap at the end of the scope, which covers each early return of loadWithFreeImage.
struct FreeImageBitmap {
    FIBITMAP* dib;
    explicit FreeImageBitmap(FIBITMAP* d) : dib(d) {}
    ~FreeImageBitmap()
    {
        if (dib)
            FreeImage_Unload(dib);
    }
};

// Only the formats that Qt lacks and whose FreeImage readers can load the
// header alone, so the dimensions are checked before any pixel is allocated.
bool freeImageFormatAllowed(FREE_IMAGE_FORMAT fif)
{
    return fif == FIF_TIFF || fif == FIF_TARGA;
}

Picture loadWithFreeImage(const QByteArray& bytes, Fault& fault)
{
    // The static initializer runs once, on the first call, and installs the empty message handler
    // for the whole process.
    static const bool silenced = (FreeImage_SetOutputMessage(quietFreeImage), true);
    (void)silenced;
    // The size is passed on as a 32-bit DWORD, so larger data would be cut short.
    if (bytes.size() > static_cast<qsizetype>(UINT32_MAX))
        return nullptr;
    FreeImageMemory memory(bytes);
    if (!memory.handle)
        return nullptr;
    const FREE_IMAGE_FORMAT fif = FreeImage_GetFileTypeFromMemory(memory.handle, 0);
    if (!freeImageFormatAllowed(fif))
        return nullptr;
    {
        FreeImage_SeekMemory(memory.handle, 0, SEEK_SET);
        FreeImageBitmap header(FreeImage_LoadFromMemory(fif, memory.handle, FIF_LOAD_NOPIXELS));
        if (!header.dib) {
            fault = Fault::Undecodable;
            return nullptr;
        }
        // FreeImage gives unsigned sizes; capping them first keeps a huge value from turning
        // negative as an int.
        const QSize stated(static_cast<int>(std::min<unsigned>(FreeImage_GetWidth(header.dib), INT32_MAX)),
                           static_cast<int>(std::min<unsigned>(FreeImage_GetHeight(header.dib), INT32_MAX)));
        if (!dimensionsFit(stated)) {
            fault = Fault::TooLarge;
            return nullptr;
        }
        // A Targa run packet of at least 2 bytes gives at most 128 pixels;
        // a header stating more pixels than the data can hold is damaged,
        // and is refused before the pixels are allocated.
        if (fif == FIF_TARGA
            && static_cast<int64_t>(stated.width()) * stated.height() > 64 * bytes.size()) {
            // With 1000 bytes the limit is 64000 pixels, so a header stating 300 by 300 (90000) is
            // refused here.
            fault = Fault::Undecodable;
            return nullptr;
        }
    }
    // Loading the header moved the read position, so the full load has to start again from the
    // beginning.
    FreeImage_SeekMemory(memory.handle, 0, SEEK_SET);
    FreeImageBitmap full(FreeImage_LoadFromMemory(fif, memory.handle, 0));
    if (!full.dib || !FreeImage_HasPixels(full.dib)) {
        fault = Fault::Undecodable;
        return nullptr;
    }
    // Bringing every bit depth to 32 bits leaves the copy loop a single pixel layout to handle.
    FreeImageBitmap rgba(FreeImage_ConvertTo32Bits(full.dib));
    if (!rgba.dib) {
        fault = Fault::Undecodable;
        return nullptr;
    }
    const int w = static_cast<int>(FreeImage_GetWidth(rgba.dib));
    const int h = static_cast<int>(FreeImage_GetHeight(rgba.dib));
    if (w <= 0 || h <= 0 || !dimensionsFit(QSize(w, h))) {
        fault = Fault::TooLarge;
        return nullptr;
    }
    QImage image(w, h, QImage::Format_ARGB32);
    if (image.isNull()) {
        fault = Fault::TooLarge;
        return nullptr;
    }
    // FreeImage keeps rows bottom-up in B, G, R, A byte order, which is
    // ARGB32 in memory on a little-endian machine.
    for (int y = 0; y < h; ++y) {
        // Turns the rows over: with h = 3, image row 0 is taken from FreeImage row 2.
        const BYTE* src = FreeImage_GetScanLine(rgba.dib, h - 1 - y);
        uchar* dst = image.scanLine(y);
        for (int x = 0; x < w; ++x) {
            const BYTE* p = src + 4 * x;
            reinterpret_cast<QRgb*>(dst)[x] =
                qRgba(p[FI_RGBA_RED], p[FI_RGBA_GREEN], p[FI_RGBA_BLUE], p[FI_RGBA_ALPHA]);
        }
    }
    return std::make_shared<QImage>(std::move(image));
}

} // namespace

bool isValidPicture(const Picture& picture) { return picture && !picture->isNull(); }

// Both sides must be positive and within kMaxSide. The area is multiplied in 64 bits so that it
// cannot overflow an int.
bool dimensionsFit(QSize size)
{
    return size.width() > 0 && size.height() > 0 && size.width() <= kMaxSide
        && size.height() <= kMaxSide
        && static_cast<int64_t>(size.width()) * size.height() <= kMaxPixels;
}

Picture loadPictureBytes(const QByteArray& bytes, Fault* fault)
{
    if (bytes.isEmpty()) {
        setFault(fault, Fault::NoPicture);
        return nullptr;
    }
    try {
        // Metafiles are vector pictures no image reader takes: drawn at
        // their own size, at most a side of kMaxMetafileSide pixels.
        if (mfMetafile::isMetafile(bytes)) {
            QImage drawn = mfMetafile::render(bytes, QSize(kMaxMetafileSide, kMaxMetafileSide));
            setFault(fault, drawn.isNull() ? Fault::Undecodable : Fault::None);
            // A metafile that cannot be drawn ends here; the image readers are not tried on it.
            return drawn.isNull() ? nullptr : std::make_shared<QImage>(std::move(drawn));
        }
        Fault why = Fault::Undecodable;
        Picture picture = loadWithQt(bytes, why);
        // FreeImage also gets its turn when Qt recognized the format but failed to read it, not
        // only when the format was unknown to Qt.
        if (!picture && why == Fault::Undecodable)
            picture = loadWithFreeImage(bytes, why);
        setFault(fault, picture ? Fault::None : why);
        return picture;
    } catch (const std::bad_alloc&) {
        setFault(fault, Fault::TooLarge);
        return nullptr;
    }
}

Picture loadPictureFile(const QString& path, Fault* fault)
{
    QFile file(path);
    // The size is checked before readAll, so an oversized file is not brought into memory. It is
    // reported as Undecodable, the same as a file that cannot be opened.
    if (!file.open(QIODevice::ReadOnly) || file.size() > kMaxFileBytes) {
        setFault(fault, Fault::Undecodable);
        return nullptr;
    }
    return loadPictureBytes(file.readAll(), fault);
}

// Encodes into a local array and hands it over at the end, so the caller's bytes stay unchanged on
// failure.
bool savePictureBytes(const QImage& image, QByteArray& bytes, Fault* fault)
{
    if (image.isNull()) {
        setFault(fault, Fault::NoPicture);
        return false;
    }
    if (!dimensionsFit(image.size())) {
        setFault(fault, Fault::TooLarge);
        return false;
    }
    try {
        QByteArray out;
        QBuffer device(&out);
        if (!device.open(QIODevice::WriteOnly)) {
            setFault(fault, Fault::NotWritable);
            return false;
        }
        QImageWriter writer(&device, "bmp");
        if (!writer.write(image) || out.isEmpty()) {
            setFault(fault, Fault::NotWritable);
            return false;
        }
        // The device still refers to out, so it is closed before the array is moved away.
        device.close();
        bytes = std::move(out);
        setFault(fault, Fault::None);
        return true;
    } catch (const std::bad_alloc&) {
        setFault(fault, Fault::TooLarge);
        return false;
    }
}

} // namespace modPictureFile
