#include "graphics/modPictureLoader.h"

#include "core/container/modPictureFile.h"
#include "core/files/modRegularFile.h"
#include "platform/metafile/mfMetafile.h"

#include "platform/runtime/rtError.h"
#include "platform/runtime/rtMessage.h"
#include "texts/modCLShare.h"
#include "texts/modErrorTextsKeys.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>

#include <algorithm>
#include <cmath>

namespace modPictureLoader {

namespace {

namespace key = modErrorTexts::key;

Limits g_limits;
// What is wrong with the picture is the whole message, in the user's
// language: where the loader met it means nothing to the user.
PicturePtr fail(const QString& /*location*/, const rt::Message& why)
{
    modCLShare::reportDamage(modCLShare::localizedDescription(rt::Message::of(key::errInvalidPicture, {why})));
    return nullptr;
}

// Empty when the size is acceptable, else the reason.
rt::Message checkSize(int64_t width, int64_t height)
{
    if (width < 1 || height < 1)
        return rt::Message::of(key::errPictureHasNoPixels);
    if (width > g_limits.maxSide || height > g_limits.maxSide || width * height > g_limits.maxPixels)
        return rt::Message::of(key::errPictureTooLarge, {QString::number(width), QString::number(height)});
    return rt::Message();
}

// The file's bytes, or an error set (53 missing); a file too large or no
// regular file is told, naming it.
bool readFile(const QString& fileName, QByteArray& bytes)
{
    const modRegularFile::Status status = modRegularFile::read(fileName, g_limits.maxFileBytes, bytes);
    switch (status) {
    case modRegularFile::Status::Opened:
        return true;
    case modRegularFile::Status::Missing:
        rt::raise(rt::errFileNotFound);
        return false;
    case modRegularFile::Status::TooLarge:
    case modRegularFile::Status::NotRegular:
        // Told as what it is, naming the file.
        modRegularFile::report(status, fileName, g_limits.maxFileBytes);
        return false;
    case modRegularFile::Status::Unreadable:
        break;
    }
    rt::raise(rt::errPathFileAccess);
    return false;
}

// Metafiles (WMF, EMF) are vector pictures no image reader takes: they are
// drawn at their own size through the metafile converter.
PicturePtr decodeMetafile(const QByteArray& bytes, const QString& location)
{
    // Drawn at most as large as the limits allow: within maxSide, and
    // within maxPixels as a square.
    const int64_t byPixels = static_cast<int64_t>(std::sqrt(static_cast<double>(std::max<int64_t>(g_limits.maxPixels, 1))));
    const int32_t side = static_cast<int32_t>(
        std::max<int64_t>(1, std::min({int64_t(modPictureFile::kMaxMetafileSide), int64_t(g_limits.maxSide), byPixels})));
    const QImage image = mfMetafile::render(bytes, QSize(side, side));
    if (image.isNull())
        return fail(location, rt::Message::of(key::errMetafileDamaged));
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
    // A Targa file has no signature at its start (its first bytes pass for
    // a cursor); its version 2 footer names it.
    if (modPictureFile::isTargaFile(bytes)) {
        if (!modPictureFile::isTargaComplete(bytes))
            return fail(location, rt::Message::of(key::errPictureCutShort));
        reader.setFormat("tga");
    } else {
        reader.setDecideFormatFromContent(true);
    }
    // JPEG pictures are turned upright by their EXIF orientation.
    reader.setAutoTransform(true);
    reader.setAllocationLimit(static_cast<int>(std::min<int64_t>(g_limits.maxPixels * 4 / (1024 * 1024) + 1, 4096)));
    const QSize size = reader.size();
    if (!size.isValid())
        return fail(location, rt::Message::of(reader.canRead() ? key::errPictureSizeUnreadable
                                                               : key::errPictureFormatUnknown));
    const rt::Message tooLarge = checkSize(size.width(), size.height());
    if (!tooLarge.isEmpty())
        return fail(location, tooLarge);
    QImage image = reader.read();
    if (image.isNull())
        return fail(location, reader.errorString());
    // Some readers announce a size other than the one they decode.
    const rt::Message decodedTooLarge = checkSize(image.width(), image.height());
    if (!decodedTooLarge.isEmpty())
        return fail(location, decodedTooLarge);
    if (image.format() != QImage::Format_RGB32 && image.format() != QImage::Format_ARGB32)
        image = image.convertToFormat(image.hasAlphaChannel() ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    return makePicture(image);
}

// A picture file the user brings. Qt's reader would fill the missing rows
// of a JPEG file cut short with grey: such a file is refused, as a Targa
// file cut short is.
PicturePtr decodeFile(const QByteArray& bytes, const QString& location)
{
    if (modPictureFile::isJpegCutShort(bytes))
        return fail(location, rt::Message::of(key::errPictureCutShort));
    return decodeWithQt(bytes, location);
}

// The format Qt's readers recognise in the first bytes, in lower case;
// empty when none does.
QByteArray formatOf(const QByteArray& bytes)
{
    if (bytes.isEmpty())
        return QByteArray();
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    if (modPictureFile::isTargaFile(bytes))
        return QByteArrayLiteral("tga");
    return QImageReader::imageFormat(&buffer).toLower();
}

bool isStandardFormat(const QByteArray& format)
{
    return format.isEmpty() || format == "bmp" || format == "ico" || format == "cur" || format == "gif";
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
    QFile file;
    if (modRegularFile::open(file, fileName) != modRegularFile::Status::Opened)
        return false;
    // The formats are told apart by their first bytes.
    return isStandardFormat(formatOf(file.read(4096)));
}

PicturePtr loadStandardPicture(const QString& fileName)
{
    const QString location = QStringLiteral("LoadPicture");
    QByteArray bytes;
    if (!readFile(fileName, bytes))
        return nullptr;
    return decodeFile(bytes, location);
}

PicturePtr fiLoadPicture(const QString& fileName)
{
    const QString location = QStringLiteral("fiLoadPicture");
    QByteArray bytes;
    if (!readFile(fileName, bytes)) {
        if (rt::hasError())
            modCLShare::reportError(location, rt::errNumber());
        return nullptr;
    }
    return decodeFile(bytes, location);
}

PicturePtr loadPictureFromBytes(const QByteArray& bytes, const QString& location)
{
    if (mfMetafile::isMetafile(bytes))
        return decodeMetafile(bytes, location);
    return decodeWithQt(bytes, location);
}

} // namespace modPictureLoader
