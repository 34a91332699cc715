#pragma once
// Pictures as stored documents carry them: an image decoded from the bytes
// of an image file, and the bytes of the Windows bitmap file written for an
// image. Only Qt's image readers decode (TIFF and Targa through the
// image-format plugins), under an allocation limit: FreeImage's readers
// crash or reserve gigabytes on crafted TIFF and Targa headers. Every
// decode checks the stated dimensions before pixels are allocated.
#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QString>
#include <cstdint>
#include <memory>

namespace modPictureFile {

// A picture object; nullptr is "no object", a null image a picture whose
// handle is 0.
using Picture = std::shared_ptr<QImage>;

// The largest picture read or written: 32767 pixels a side and 64 Mi
// pixels in all (256 MiB at 32 bits a pixel).
inline constexpr int32_t kMaxSide = 32767;
inline constexpr int64_t kMaxPixels = 64LL * 1024 * 1024;
// A metafile (WMF, EMF) is drawn at its own size, scaled down to fit a
// square of this side.
inline constexpr int32_t kMaxMetafileSide = 4096;
// The largest image file read from disk.
inline constexpr int64_t kMaxFileBytes = 512LL * 1024 * 1024;

enum class Fault {
    None,
    NoPicture,   // nothing to read or write
    TooLarge,    // dimensions beyond the limits
    Undecodable, // no reader takes the bytes, or they are damaged
    NotWritable, // the encoder failed
    NotRegularFile, // the path names a folder, a device or a pipe
    FileTooLarge,   // the file is larger than kMaxFileBytes
};

bool isValidPicture(const Picture& picture);
// A Targa file names itself only by its version 2 footer. Qt's reader fills
// the pixels a cut-short file lacks, so an uncompressed one must hold every
// pixel its header states before it is decoded.
bool isTargaFile(const QByteArray& bytes);
bool isTargaComplete(const QByteArray& bytes);
// Qt's JPEG reader likewise fills with grey the rows of a file that stops
// before its end-of-image marker, and reports success: true for a JPEG
// file whose segments or scan data end before that marker (bytes after the
// marker are allowed). False for anything that is not a JPEG file.
bool isJpegCutShort(const QByteArray& bytes);
bool dimensionsFit(QSize size);

// Decodes the bytes of an image file (first frame); nullptr on any failure,
// with the reason in fault when given. Shows no message.
Picture loadPictureBytes(const QByteArray& bytes, Fault* fault = nullptr);
// The same picture decoded straight at a small size for a thumbnail of
// fit: inside fit, or for a JPEG the decoder's own reduction (1/2 to 1/8)
// nearest above it, at most twice fit; never larger than the picture.
// Far cheaper than decoding it whole; the same checks and limits apply.
Picture loadPictureBytesToFit(const QByteArray& bytes, QSize fit, Fault* fault = nullptr);
// The picture to draw at cover pixels (or smaller): a JPEG decoded at the
// decoder's own reduction (1/2 to 1/8) that still has at least cover's
// pixels each way, its resolution lowered to keep its size on paper; any
// other picture, or a cover no reduction meets, decoded whole.
Picture loadPictureBytesCovering(const QByteArray& bytes, QSize cover, Fault* fault = nullptr);
// A picture file the user brings: a JPEG file cut short is refused
// (Undecodable). Pictures already kept in documents and databases are read
// by loadPictureBytes as they are.
Picture loadPictureFile(const QString& path, Fault* fault = nullptr);

// The bytes of a Windows bitmap file of the image: 24 bits a pixel for an
// opaque picture, 32 bits with an alpha mask (a version 4 header) for one
// with transparent pixels, read back with its alpha. False, with bytes left
// untouched, for a null image, an image beyond the limits or an encoder
// failure.
bool savePictureBytes(const QImage& image, QByteArray& bytes, Fault* fault = nullptr);

} // namespace modPictureFile
