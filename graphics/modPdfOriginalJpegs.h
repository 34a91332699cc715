#pragma once
// JPEG photos drawn unchanged into a PDF go into it as the file they came
// in, not decoded and encoded again. While the pages are drawn, such a
// picture is drawn as a small stand-in image that names it, and its bytes
// go at once, as a PDF object, into the job's file beside the pages' one
// ("name.photos.part" beside a printer's "name.part", "name.photos" beside
// another name, else in the temporary folder); when the pages are done,
// embedInto() puts the pages' objects but the stand-ins after the photos,
// and the file takes the pages' place. Each photo's bytes are written
// once. A photo that comes back on many pages goes in once.
#include "graphics/clsStdPicture.h"

#include <QByteArray>
#include <QSize>
#include <QString>

class QPaintDevice;
class QPainter;

namespace modPdfOriginalJpegs {

// What a PDF needs of a JPEG file to embed it as it is: its pixels and
// colour components (1 grey, 3 colour). Invalid for a file a PDF cannot
// take unchanged (not baseline or progressive 8-bit JPEG, other
// components, turned by its EXIF orientation).
struct JpegInfo {
    QSize size;
    int components = 0;
    // The JFIF density: unit 1 dots an inch, 2 dots a centimetre, 0 none.
    int densityUnit = 0;
    int xDensity = 0;
    int yDensity = 0;
    bool isValid() const { return size.isValid() && !size.isEmpty() && (components == 1 || components == 3); }
};
JpegInfo jpegInfo(const QByteArray& bytes);

// Whether a JPEG file of these bytes and pixels is worth embedding as it
// is for a picture drawn at `drawn` device pixels: encoding it again would
// buy little, as the file is no larger than its drawn pixels encoded again
// would be (about a byte a pixel), or it has at most twice the drawn
// pixels each way (the decoder could take away no more than one halving).
// A camera's photo drawn small is decoded small and encoded again.
bool worthKeeping(qint64 fileBytes, QSize pixels, QSize drawn);

// Whether the painter paints a PDF.
bool paintsPdf(const QPainter* painter);

// A picture of the JPEG's size on paper (as its decoded pixels would have
// it) that is drawn only as the file itself: nothing is decoded.
PicturePtr originalOnly(const QByteArray& jpeg, const JpegInfo& info);

// Draws the picture's original JPEG into `dest` of a painter on a PDF
// device; false (nothing drawn) when the picture has none, the painter
// does not paint a PDF, or its bytes could not be kept for the job.
bool drawOriginal(QPainter& painter, const clsStdPicture& picture, const QRectF& dest);

// Puts the finished PDF at `path` together with the originals drawn into
// `device` in place of their stand-ins, the whole file replacing `path` in
// one step. True when there was nothing to put in or every stand-in was
// replaced; on false the file is left as it was and `error` tells why.
// The job's file stays locked until the job is forgotten.
bool embedInto(QPaintDevice* device, const QString& path, QString& error);
// Forgets the originals drawn into `device`, removing the job's file when
// it did not take the pages' place (a job abandoned).
void forget(QPaintDevice* device);

} // namespace modPdfOriginalJpegs
