#pragma once
// Image routines on device contexts, in device pixels: segment clipping,
// blended and masked copies, mirror images, quarter turns, background
// colour detection and 1-bit conversion for label printers.
//
// Sources must be image surfaces (their pixels are read); destinations may
// be any surface (an image, a printer, a PDF page): results are painted
// through the destination's painter, so its clip applies. Areas that reach
// outside the source are cut to it, and the destination position moves
// with the cut. Every routine answers False, changing nothing, for a null
// surface, a source without an image, or a negative size.
#include "platform/gdi/gdiSurface.h"
#include "platform/gdi/gdiTypes.h"

#include <QImage>
#include <cstdint>

namespace kvqimg {

// 0 when some point of the segment (x1, y1)-(x2, y2) lies within xMin..xMax
// and yMin..yMax (edges included), with the part inside in the out-values;
// 1 otherwise (out-values then hold the segment unchanged). Exact for all
// 32-bit inputs; the clipped end points are rounded half to even.
int32_t kvqClipLine(int32_t xMin, int32_t yMin, int32_t xMax, int32_t yMax, int32_t x1, int32_t y1, int32_t x2,
                    int32_t y2, int32_t& outX1, int32_t& outY1, int32_t& outX2, int32_t& outY2);

// Every source pixel of the area that is not exactly the transparent
// colour is laid over the destination with weight alpha / 255 (0 to 255;
// values outside are clamped; 255 replaces); pixels of the transparent
// colour leave the destination as it is.
bool kvqBlendBlt(gdi::Surface* dst, int32_t dstX, int32_t dstY, gdi::Surface* src, int32_t srcX, int32_t srcY,
                 int32_t width, int32_t height, gdi::ColorRef transparent, int32_t alpha);

// Copies the source area except pixels within the tolerance of the mask
// colour. Distance is the largest of the red, green and blue differences,
// so tolerance 0 leaves out exactly the mask colour and 255 every pixel; a
// negative tolerance counts as 0.
bool kvqMaskWithToleranceBlt(gdi::Surface* dst, int32_t dstX, int32_t dstY, gdi::Surface* src, int32_t srcX,
                             int32_t srcY, int32_t width, int32_t height, gdi::ColorRef maskColor,
                             int32_t tolerance);

// The background colour of the picture in (0, 0, width, height): the most
// frequent colour of the area's outermost rows and columns. Photographs and
// scans seldom have an exact single-colour border, so colours are counted
// after dropping the lowest three bits of each channel and the answer is
// the exact colour first met (top row, right column, bottom row, left
// column, corners counted once) of the winning group; equal counts go to
// the group met first. Leaves the colour as it is, answering False, when
// the area is empty or cannot be read.
bool kvqDetectBGColor(gdi::Surface* dc, int32_t width, int32_t height, gdi::ColorRef& color);

// The destination area (dstX, dstY, width, height) receives the source area
// mirrored left to right, or top to bottom.
bool kvqFlipHorizontal(gdi::Surface* dst, int32_t dstX, int32_t dstY, gdi::Surface* src, int32_t srcX,
                       int32_t srcY, int32_t width, int32_t height);
bool kvqFlipVertical(gdi::Surface* dst, int32_t dstX, int32_t dstY, gdi::Surface* src, int32_t srcX,
                     int32_t srcY, int32_t width, int32_t height);

// Quarter and half turns of the source area (width x height); the turned
// picture covers height x width pixels at (dstX, dstY) for 90 and 270.
// kvqRotate90 turns counter-clockwise as the picture is seen (the sense of
// the design objects' angles), kvqRotate270 clockwise.
bool kvqRotate90(gdi::Surface* dst, int32_t dstX, int32_t dstY, gdi::Surface* src, int32_t srcX, int32_t srcY,
                 int32_t width, int32_t height);
bool kvqRotate180(gdi::Surface* dst, int32_t dstX, int32_t dstY, gdi::Surface* src, int32_t srcX, int32_t srcY,
                  int32_t width, int32_t height);
bool kvqRotate270(gdi::Surface* dst, int32_t dstX, int32_t dstY, gdi::Surface* src, int32_t srcX, int32_t srcY,
                  int32_t width, int32_t height);

// The same turns and mirrors on plain images (a null image gives a null one).
QImage flippedHorizontally(const QImage& image);
QImage flippedVertically(const QImage& image);
QImage rotated90(const QImage& image);
QImage rotated180(const QImage& image);
QImage rotated270(const QImage& image);

// 1-bit pictures for thermal label printers. The result is Format_Mono
// (most significant bit first) whose colour table makes a set bit black: a
// set bit is a printed dot. Brightness is the luma 0.299 R + 0.587 G +
// 0.114 B. Threshold prints every pixel darker than 128: sharp edges for
// text and barcodes. FloydSteinberg diffuses the error of each pixel to its
// right and lower neighbours (7, 3, 5, 1 sixteenths, left to right on every
// row) so photographs keep their grey levels. Fully transparent pixels and
// pixels of the transparent colour (when one is given, i.e. not negative)
// never print.
enum MonoMethod : int32_t { monoThreshold = 0, monoFloydSteinberg = 1 };
QImage kvqConvertTo1Bit(const QImage& image, int32_t method, int64_t transparentColor = -1);

} // namespace kvqimg
