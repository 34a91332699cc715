#include "core/container/modPictureFile.h"

#include "core/files/modRegularFile.h"
#include "platform/metafile/mfMetafile.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>
#include <QImageWriter>

#include <cstring>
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

// The format of the commonest files, by their signature. Named, the reader
// takes it at once; deciding from the content (or detecting), it loads
// every format plugin to ask each whether the file is its own.
QByteArray formatBySignature(const QByteArray& bytes)
{
    if (bytes.startsWith("\x89PNG\r\n\x1A\n"))
        return QByteArrayLiteral("png");
    if (bytes.startsWith("\xFF\xD8\xFF"))
        return QByteArrayLiteral("jpeg");
    if (bytes.startsWith("GIF87a") || bytes.startsWith("GIF89a"))
        return QByteArrayLiteral("gif");
    if (bytes.startsWith("BM"))
        return QByteArrayLiteral("bmp");
    return {};
}

// The size to decode a picture at to fit it inside fit. A JPEG decoder
// scales by 1/2, 1/4 or 1/8 on its own: the smallest of those sizes that
// still covers the fit costs no resampling afterwards (the caller scales
// the small result the rest of the way).
QSize decodedSizeToFit(QSize stated, QSize fit, const QByteArray& format)
{
    const QSize exact = stated.scaled(fit, Qt::KeepAspectRatio).expandedTo(QSize(1, 1));
    if (format != "jpeg" && format != "jpg")
        return exact;
    const auto part = [](int side, int k) { return (side + k - 1) / k; };
    int k = 1;
    while (k < 8 && part(stated.width(), k * 2) >= exact.width() && part(stated.height(), k * 2) >= exact.height())
        k *= 2;
    return QSize(part(stated.width(), k), part(stated.height(), k));
}

// The reduction of a JPEG of the stated size that still has at least
// `cover` pixels each way: the decoder's own 1/2, 1/4 or 1/8, so nothing
// is resampled and a drawing at cover loses nothing; 1 when none does.
int coveringReduction(QSize stated, QSize cover)
{
    const auto part = [](int side, int k) { return (side + k - 1) / k; };
    int k = 1;
    while (k < 8 && part(stated.width(), k * 2) >= cover.width() && part(stated.height(), k * 2) >= cover.height())
        k *= 2;
    return k;
}

Picture loadWithQt(const QByteArray& bytes, Fault& fault, QSize fit = QSize(), QSize cover = QSize())
{
    QBuffer device;
    device.setData(bytes);
    if (!device.open(QIODevice::ReadOnly))
        return nullptr;
    QImageReader reader(&device);
    reader.setAllocationLimit(kQtAllocationLimitMb);
    // A Targa file has no signature at its start (its first bytes pass for
    // a cursor); its version 2 footer names it.
    if (isTargaFile(bytes)) {
        if (!isTargaComplete(bytes)) {
            fault = Fault::Undecodable;
            return nullptr;
        }
        reader.setFormat("tga");
    } else if (const QByteArray format = formatBySignature(bytes); !format.isEmpty()) {
        // Only the reader of that format: detecting would ask every plugin.
        reader.setFormat(format);
        reader.setAutoDetectImageFormat(false);
        // A file that only starts like one of them is read by its content.
        if (!reader.canRead()) {
            device.seek(0);
            reader.setDevice(&device);
            reader.setFormat(QByteArray());
            reader.setAutoDetectImageFormat(true);
            reader.setDecideFormatFromContent(true);
        }
    } else {
        reader.setDecideFormatFromContent(true);
    }
    if (!reader.canRead())
        return nullptr;
    const QSize stated = reader.size();
    if (stated.isValid() && !dimensionsFit(stated)) {
        fault = Fault::TooLarge;
        return nullptr;
    }
    if (fit.isValid() && stated.isValid() && (stated.width() > fit.width() || stated.height() > fit.height())) {
        reader.setScaledSize(decodedSizeToFit(stated, fit, reader.format()));
        // A small picture is made smaller still: the decoder's fast path
        // loses nothing that shows.
        reader.setQuality(25);
    }
    int reduction = 1;
    if (cover.isValid() && stated.isValid() && reader.format() == "jpeg") {
        reduction = coveringReduction(stated, cover);
        if (reduction > 1)
            reader.setScaledSize(QSize((stated.width() + reduction - 1) / reduction,
                                       (stated.height() + reduction - 1) / reduction));
    }
    QImage image;
    if (!reader.read(&image) || image.isNull()) {
        fault = Fault::Undecodable;
        return nullptr;
    }
    if (reduction > 1) {
        // The picture keeps its size on paper: fewer pixels to the inch.
        image.setDotsPerMeterX(qMax(1, qRound(image.dotsPerMeterX() * image.width() / double(stated.width()))));
        image.setDotsPerMeterY(qMax(1, qRound(image.dotsPerMeterY() * image.height() / double(stated.height()))));
    }
    if (!dimensionsFit(image.size())) {
        fault = Fault::TooLarge;
        return nullptr;
    }
    return std::make_shared<QImage>(std::move(image));
}

// True when some pixel of the image is not fully opaque.
bool hasTransparentPixels(const QImage& image)
{
    if (!image.hasAlphaChannel())
        return false;
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < argb.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
        for (int x = 0; x < argb.width(); ++x)
            if (qAlpha(line[x]) != 255)
                return true;
    }
    return false;
}

// A bitmap file of 32 bits a pixel with its alpha channel: a BITMAPV4
// header whose bit fields name the alpha byte, so readers that know the
// header (Qt's among them) take the transparency back, and older readers
// still see the colours. Qt's own writer drops the alpha; opaque pictures
// keep its 24-bit file.
QByteArray bitmapWithAlpha(const QImage& image)
{
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    const int width = argb.width();
    const int height = argb.height();
    constexpr int kFileHeader = 14;
    constexpr int kInfoHeader = 108;
    const int64_t pixelBytes = int64_t(width) * height * 4;
    QByteArray out;
    out.reserve(static_cast<qsizetype>(kFileHeader + kInfoHeader + pixelBytes));
    const auto put16 = [&](uint32_t v) {
        out.append(char(v & 0xFF));
        out.append(char((v >> 8) & 0xFF));
    };
    const auto put32 = [&](uint32_t v) {
        put16(v & 0xFFFF);
        put16(v >> 16);
    };
    // File header.
    out.append("BM", 2);
    put32(static_cast<uint32_t>(kFileHeader + kInfoHeader + pixelBytes));
    put32(0);
    put32(kFileHeader + kInfoHeader);
    // BITMAPV4HEADER.
    put32(kInfoHeader);
    put32(static_cast<uint32_t>(width));
    put32(static_cast<uint32_t>(height)); // bottom-up rows
    put16(1);                             // planes
    put16(32);                            // bits a pixel
    put32(3);                             // BI_BITFIELDS
    put32(static_cast<uint32_t>(pixelBytes));
    put32(static_cast<uint32_t>(qMax(0, argb.dotsPerMeterX())));
    put32(static_cast<uint32_t>(qMax(0, argb.dotsPerMeterY())));
    put32(0); // colours used
    put32(0); // colours important
    put32(0x00FF0000u); // red mask
    put32(0x0000FF00u); // green mask
    put32(0x000000FFu); // blue mask
    put32(0xFF000000u); // alpha mask
    put32(0x73524742u); // LCS_sRGB
    for (int i = 0; i < 9 + 3; ++i)
        put32(0); // end points and gamma, unused for sRGB
    // Pixels: B, G, R, A in each little-endian word, the bottom row first.
    for (int y = height - 1; y >= 0; --y) {
        const auto* line = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
        for (int x = 0; x < width; ++x)
            put32(line[x]);
    }
    return out;
}

} // namespace

bool isValidPicture(const Picture& picture) { return picture && !picture->isNull(); }

bool isTargaFile(const QByteArray& bytes)
{
    return bytes.size() >= 18 + 26 && bytes.endsWith(QByteArrayView("TRUEVISION-XFILE.\0", 18));
}

bool isTargaComplete(const QByteArray& bytes)
{
    if (!isTargaFile(bytes))
        return false;
    const auto byte = [&](int at) { return static_cast<uint8_t>(bytes.at(at)); };
    const auto word = [&](int at) { return static_cast<int64_t>(byte(at) | (byte(at + 1) << 8)); };
    const int imageType = byte(2);
    // Run-length files (types 9 to 11) have no fixed size; Qt reads only
    // the uncompressed ones.
    if (imageType < 1 || imageType > 3)
        return true;
    const int64_t mapBytes = byte(1) != 0 ? word(5) * ((byte(7) + 7) / 8) : 0;
    const int64_t pixelBytes = word(12) * word(14) * ((byte(16) + 7) / 8);
    return 18 + byte(0) + mapBytes + pixelBytes + 26 <= bytes.size();
}

bool isJpegCutShort(const QByteArray& bytes)
{
    const auto* d = reinterpret_cast<const uint8_t*>(bytes.constData());
    const qsizetype n = bytes.size();
    if (n < 3 || d[0] != 0xFF || d[1] != 0xD8 || d[2] != 0xFF)
        return false;
    qsizetype at = 2;
    while (at < n) {
        // Stray bytes before a marker are skipped, as the decoder does;
        // a marker may be padded with any number of 0xFF bytes.
        while (at < n && d[at] != 0xFF)
            ++at;
        while (at < n && d[at] == 0xFF)
            ++at;
        if (at >= n)
            return true;
        const uint8_t marker = d[at++];
        if (marker == 0xD9)
            return false;
        // Markers without a length: TEM and the restarts.
        if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7))
            continue;
        if (at + 2 > n)
            return true;
        const qsizetype length = (qsizetype(d[at]) << 8) | d[at + 1];
        if (length < 2 || at + length > n)
            return true;
        at += length;
        if (marker != 0xDA)
            continue;
        // A scan's entropy-coded data runs to the next marker: a 0xFF in
        // it is followed by a stuffed 0 or is a restart marker.
        for (;;) {
            const void* ff = std::memchr(d + at, 0xFF, size_t(n - at));
            if (!ff)
                return true;
            at = static_cast<const uint8_t*>(ff) - d;
            if (at + 1 >= n)
                return true;
            const uint8_t next = d[at + 1];
            if (next == 0x00 || (next >= 0xD0 && next <= 0xD7)) {
                at += 2;
                continue;
            }
            if (next == 0xFF) {
                ++at;
                continue;
            }
            break;
        }
    }
    return true;
}

bool dimensionsFit(QSize size)
{
    return size.width() > 0 && size.height() > 0 && size.width() <= kMaxSide
        && size.height() <= kMaxSide
        && static_cast<int64_t>(size.width()) * size.height() <= kMaxPixels;
}

Picture loadPictureBytesToFit(const QByteArray& bytes, QSize fit, Fault* fault)
{
    if (bytes.isEmpty()) {
        setFault(fault, Fault::NoPicture);
        return nullptr;
    }
    try {
        // Metafiles are vector pictures no image reader takes: drawn at
        // their own size, at most a side of kMaxMetafileSide pixels.
        if (mfMetafile::isMetafile(bytes)) {
            const QSize most(kMaxMetafileSide, kMaxMetafileSide);
            QImage drawn = mfMetafile::render(bytes, fit.isValid() ? fit.boundedTo(most) : most);
            setFault(fault, drawn.isNull() ? Fault::Undecodable : Fault::None);
            return drawn.isNull() ? nullptr : std::make_shared<QImage>(std::move(drawn));
        }
        Fault why = Fault::Undecodable;
        Picture picture = loadWithQt(bytes, why, fit);
        setFault(fault, picture ? Fault::None : why);
        return picture;
    } catch (const std::bad_alloc&) {
        setFault(fault, Fault::TooLarge);
        return nullptr;
    }
}

Picture loadPictureBytesCovering(const QByteArray& bytes, QSize cover, Fault* fault)
{
    if (!cover.isValid() || cover.isEmpty() || bytes.isEmpty() || mfMetafile::isMetafile(bytes))
        return loadPictureBytes(bytes, fault);
    try {
        Fault why = Fault::Undecodable;
        Picture picture = loadWithQt(bytes, why, QSize(), cover);
        setFault(fault, picture ? Fault::None : why);
        return picture;
    } catch (const std::bad_alloc&) {
        setFault(fault, Fault::TooLarge);
        return nullptr;
    }
}

Picture loadPictureBytes(const QByteArray& bytes, Fault* fault)
{
    return loadPictureBytesToFit(bytes, QSize(), fault);
}

Picture loadPictureFile(const QString& path, Fault* fault)
{
    QByteArray bytes;
    const modRegularFile::Status status = modRegularFile::read(path, kMaxFileBytes, bytes);
    if (status != modRegularFile::Status::Opened) {
        setFault(fault, status == modRegularFile::Status::NotRegular ? Fault::NotRegularFile
                        : status == modRegularFile::Status::TooLarge ? Fault::FileTooLarge
                                                                     : Fault::Undecodable);
        return nullptr;
    }
    if (isJpegCutShort(bytes)) {
        setFault(fault, Fault::Undecodable);
        return nullptr;
    }
    return loadPictureBytes(bytes, fault);
}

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
        if (hasTransparentPixels(image)) {
            bytes = bitmapWithAlpha(image);
            setFault(fault, Fault::None);
            return true;
        }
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
