#pragma once
// Reading image files into pictures: the standard loader (Qt's readers:
// BMP, GIF, ICO and CUR, and anything else Qt reads) and FreeImage for
// JPEG, PNG and TIFF. Both check the picture's size from its header before
// decoding (and again after) and refuse one wider or taller than maxSide or larger than maxPixels; the file itself may be at most
// maxFileBytes. Damaged, unreadable and refused pictures are reported
// (error 481, "Invalid picture", with the reason) and give no picture. A
// missing file sets error 53 without a report.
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
bool isStandardPictureFile(const QString& fileName);

// The standard loader; the location of its report is "LoadPicture".
PicturePtr loadStandardPicture(const QString& fileName);
// FreeImage, the type detected from the contents; reports under
// "fiLoadPicture". JPEG pictures are turned upright by their EXIF
// orientation.
PicturePtr fiLoadPicture(const QString& fileName);
// The same decoders on bytes in memory: FreeImage when it identifies the
// bytes as a format other than BMP, ICO or GIF, else Qt's readers.
PicturePtr loadPictureFromBytes(const QByteArray& bytes, const QString& location);

} // namespace modPictureLoader
