#pragma once
// Reading image files into pictures. Every picture from a file, a
// document or a database is decoded by Qt's image readers (TIFF and Targa
// through the image-format plugins) under an allocation limit; FreeImage's
// readers crash or reserve gigabytes on crafted TIFF and Targa headers and
// never decode here. The picture's size is checked from its header before
// decoding (and again after): one wider or taller than maxSide or larger
// than maxPixels is refused, and the file itself may be at most
// maxFileBytes. Damaged, unreadable and refused pictures are reported
// (error 481, "Invalid picture", with the reason) and give no picture; a
// file larger than maxFileBytes, or no regular file, is told as such,
// naming it. A missing file sets error 53 without a report.
#include "graphics/clsStdPicture.h"

#include <QByteArray>
#include <QString>
#include <cstdint>

namespace modPictureLoader {

constexpr int32_t errInvalidPicture = 481;

struct Limits {
    int32_t maxSide = 30000;
    int64_t maxPixels = 100'000'000;
    int64_t maxFileBytes = 512LL * 1024 * 1024;
};
Limits limits();
// Tests and the fuzzer lower the limits; a default Limits restores them.
void setLimits(const Limits& limits);

// True for the extensions bmp, gif, wmf, ico and cur; for any other the
// contents decide: True for BMP, ICO or GIF contents and for contents no
// reader identifies, False for every other format. False on a failure.
// Both loaders decode through the same readers; the split only names the
// location of a report.
bool isStandardPictureFile(const QString& fileName);

// The standard loader; the location of its report is "LoadPicture".
PicturePtr loadStandardPicture(const QString& fileName);
// The loader of the other formats (JPEG, PNG, TIFF, Targa, ...); reports
// under "fiLoadPicture". JPEG pictures are turned upright by their EXIF
// orientation.
PicturePtr fiLoadPicture(const QString& fileName);
// The same decoding on bytes in memory.
PicturePtr loadPictureFromBytes(const QByteArray& bytes, const QString& location);

} // namespace modPictureLoader
