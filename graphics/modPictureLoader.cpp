#include "graphics/modPictureLoader.h"

#include "core/modPictureFile.h"
#include "platform/metafile/mfMetafile.h"

#include "platform/runtime/rtError.h"
#include "texts/modCLShare.h"

#include <FreeImage.h>
#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <mutex>

namespace modPictureLoader {

namespace {

Limits g_limits;
thread_local QString t_freeImageMessage;

void onFreeImageMessage(FREE_IMAGE_FORMAT, const char* message)
{
    t_freeImageMessage = QString::fromLocal8Bit(message ? message : "");
}

void initFreeImage()
{
    static std::once_flag once;
    std::call_once(once, [] {
        FreeImage_Initialise(FALSE);
        FreeImage_SetOutputMessage(onFreeImageMessage);
    });
}

PicturePtr fail(const QString& location, const QString& why)
{
    rt::raise(errInvalidPicture, QStringLiteral("Invalid picture: %1").arg(why));
    modCLShare::reportError(location, errInvalidPicture);
    return nullptr;
}

// Empty when the size is acceptable, else the reason.
QString checkSize(int64_t width, int64_t height)
{
    if (width < 1 || height < 1)
        return QStringLiteral("the picture has no pixels");
    if (width > g_limits.maxSide || height > g_limits.maxSide || width * height > g_limits.maxPixels)
        return QStringLiteral("the picture is too large (%1 x %2 pixels)").arg(width).arg(height);
    return QString();
}

// The file's bytes, or an error set (53 missing, 481 too large).
bool readFile(const QString& fileName, QByteArray& bytes, const QString& location, PicturePtr& failed)
{
    QFile file(fileName);
    if (fileName.isEmpty() || !file.exists()) {
        rt::raise(rt::errFileNotFound);
        return false;
    }
    if (!file.open(QIODevice::ReadOnly)) {
        rt::raise(rt::errPathFileAccess);
        return false;
    }
    if (file.size() > g_limits.maxFileBytes) {
        failed = fail(location, QStringLiteral("the file is too large"));
        return false;
    }
    bytes = file.readAll();
    return true;
}

// Metafiles (WMF, EMF) are vector pictures no image reader takes: they are
// drawn at their own size through the metafile converter.
PicturePtr decodeMetafile(const QByteArray& bytes, const QString& location)
{
    const int32_t side = static_cast<int32_t>(std::min<int64_t>(modPictureFile::kMaxMetafileSide, g_limits.maxSide));
    const QImage image = mfMetafile::render(bytes, QSize(side, side));
    if (image.isNull())
        return fail(location, QStringLiteral("the metafile is damaged or cannot be drawn"));
    return makePicture(image);
}

PicturePtr decodeWithQt(const QByteArray& bytes, const QString& location)
{
    if (mfMetafile::isMetafile(bytes))
        return decodeMetafile(bytes, location);
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    reader.setAllocationLimit(static_cast<int>(std::min<int64_t>(g_limits.maxPixels * 4 / (1024 * 1024) + 1, 4096)));
    const QSize size = reader.size();
    if (!size.isValid())
        return fail(location, reader.canRead() ? QStringLiteral("the picture's size cannot be read")
                                               : QStringLiteral("the format is not known or the file is damaged"));
    const QString tooLarge = checkSize(size.width(), size.height());
    if (!tooLarge.isEmpty())
        return fail(location, tooLarge);
    QImage image = reader.read();
    if (image.isNull())
        return fail(location, reader.errorString());
    // Some readers announce a size other than the one they decode.
    const QString decodedTooLarge = checkSize(image.width(), image.height());
    if (!decodedTooLarge.isEmpty())
        return fail(location, decodedTooLarge);
    if (image.format() != QImage::Format_RGB32 && image.format() != QImage::Format_ARGB32)
        image = image.convertToFormat(image.hasAlphaChannel() ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    return makePicture(image);
}

struct MemoryHandle {
    FIMEMORY* mem = nullptr;
    explicit MemoryHandle(const QByteArray& bytes)
        : mem(FreeImage_OpenMemory(reinterpret_cast<BYTE*>(const_cast<char*>(bytes.constData())),
                                   static_cast<DWORD>(bytes.size())))
    {
    }
    ~MemoryHandle() { FreeImage_CloseMemory(mem); }
};

struct BitmapHandle {
    FIBITMAP* dib = nullptr;
    explicit BitmapHandle(FIBITMAP* d = nullptr) : dib(d) {}
    ~BitmapHandle() { reset(nullptr); }
    void reset(FIBITMAP* d)
    {
        if (dib && dib != d)
            FreeImage_Unload(dib);
        dib = d;
    }
};

FREE_IMAGE_FORMAT typeOf(const QByteArray& bytes)
{
    initFreeImage();
    if (bytes.isEmpty())
        return FIF_UNKNOWN;
    MemoryHandle mem(bytes);
    return FreeImage_GetFileTypeFromMemory(mem.mem, 0);
}

QImage toQImage(FIBITMAP* dib)
{
    const int w = static_cast<int>(FreeImage_GetWidth(dib));
    const int h = static_cast<int>(FreeImage_GetHeight(dib));
    const bool alpha = FreeImage_IsTransparent(dib) != 0;
    QImage image(w, h, alpha ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    if (image.isNull())
        return image;
    for (int y = 0; y < h; ++y) {
        // FreeImage keeps rows bottom-up, pixels blue, green, red, alpha.
        const BYTE* src = FreeImage_GetScanLine(dib, h - 1 - y);
        auto* dst = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < w; ++x) {
            const BYTE* px = src + 4 * x;
            dst[x] = qRgba(px[FI_RGBA_RED], px[FI_RGBA_GREEN], px[FI_RGBA_BLUE], alpha ? px[FI_RGBA_ALPHA] : 255);
        }
    }
    return image;
}

bool isDecodedByFreeImage(FREE_IMAGE_FORMAT fif)
{
    return fif == FIF_JPEG || fif == FIF_PNG || fif == FIF_TIFF;
}

PicturePtr decodeWithFreeImage(const QByteArray& bytes, FREE_IMAGE_FORMAT fif, const QString& location)
{
    initFreeImage();
    if (fif == FIF_UNKNOWN || !FreeImage_FIFSupportsReading(fif))
        return fail(location, QStringLiteral("the format is not known or the file is damaged"));
    // Only formats told apart by a signature whose size can be read before
    // decoding; other plugins (Targa among them) crash on crafted headers.
    if (!isDecodedByFreeImage(fif) || !FreeImage_FIFSupportsNoPixels(fif))
        return fail(location, QStringLiteral("this picture format is not supported"));
    t_freeImageMessage.clear();
    MemoryHandle mem(bytes);
    {
        BitmapHandle header(FreeImage_LoadFromMemory(fif, mem.mem, FIF_LOAD_NOPIXELS));
        if (!header.dib)
            return fail(location, t_freeImageMessage.isEmpty() ? QStringLiteral("the header is damaged")
                                                               : t_freeImageMessage);
        const QString tooLarge = checkSize(FreeImage_GetWidth(header.dib), FreeImage_GetHeight(header.dib));
        if (!tooLarge.isEmpty())
            return fail(location, tooLarge);
        FreeImage_SeekMemory(mem.mem, 0, SEEK_SET);
    }
    BitmapHandle dib(FreeImage_LoadFromMemory(fif, mem.mem, fif == FIF_JPEG ? JPEG_EXIFROTATE : 0));
    if (!dib.dib || !FreeImage_HasPixels(dib.dib))
        return fail(location, t_freeImageMessage.isEmpty() ? QStringLiteral("the picture data is damaged")
                                                           : t_freeImageMessage);
    const QString tooLarge = checkSize(FreeImage_GetWidth(dib.dib), FreeImage_GetHeight(dib.dib));
    if (!tooLarge.isEmpty())
        return fail(location, tooLarge);
    if (FreeImage_GetImageType(dib.dib) != FIT_BITMAP)
        dib.reset(FreeImage_ConvertToStandardType(dib.dib, TRUE));
    if (dib.dib && FreeImage_GetBPP(dib.dib) != 32)
        dib.reset(FreeImage_ConvertTo32Bits(dib.dib));
    if (!dib.dib)
        return fail(location, QStringLiteral("the picture cannot be converted"));
    QImage image = toQImage(dib.dib);
    if (image.isNull()) {
        rt::raise(rt::errOutOfMemory);
        modCLShare::reportError(location, rt::errOutOfMemory);
        return nullptr;
    }
    return makePicture(image);
}

bool isStandardType(FREE_IMAGE_FORMAT fif)
{
    return fif == FIF_BMP || fif == FIF_ICO || fif == FIF_GIF || fif == FIF_UNKNOWN;
}

} // namespace

Limits limits()
{
    return g_limits;
}

void setLimits(const Limits& limits)
{
    g_limits = limits;
}

bool isStandardPictureFile(const QString& fileName)
{
    const QString ext = QFileInfo(fileName).suffix().toLower();
    static const QStringList standard = {QStringLiteral("bmp"), QStringLiteral("gif"), QStringLiteral("wmf"),
                                         QStringLiteral("ico"), QStringLiteral("cur")};
    if (standard.contains(ext))
        return true;
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    // The formats are told apart by their first bytes.
    return isStandardType(typeOf(file.read(4096)));
}

PicturePtr loadStandardPicture(const QString& fileName)
{
    const QString location = QStringLiteral("LoadPicture");
    QByteArray bytes;
    PicturePtr failed;
    if (!readFile(fileName, bytes, location, failed))
        return failed;
    return decodeWithQt(bytes, location);
}

PicturePtr fiLoadPicture(const QString& fileName)
{
    const QString location = QStringLiteral("fiLoadPicture");
    QByteArray bytes;
    PicturePtr failed;
    if (!readFile(fileName, bytes, location, failed)) {
        if (rt::hasError())
            modCLShare::reportError(location, rt::errNumber());
        return failed;
    }
    return decodeWithFreeImage(bytes, typeOf(bytes), location);
}

PicturePtr loadPictureFromBytes(const QByteArray& bytes, const QString& location)
{
    if (mfMetafile::isMetafile(bytes))
        return decodeMetafile(bytes, location);
    const FREE_IMAGE_FORMAT fif = typeOf(bytes);
    if (isStandardType(fif))
        return decodeWithQt(bytes, location);
    return decodeWithFreeImage(bytes, fif, location);
}

} // namespace modPictureLoader
