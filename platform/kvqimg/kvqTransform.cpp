/*
 * Mirrors and turns in two layers. The image functions each hand remap a formula that gives every
 * source pixel its new place. The surface functions go through transformBlt, which rebuilds the
 * full requested area, applies one of those image functions and paints the result.
 */
#include "platform/kvqimg/kvqImg.h"
#include "platform/kvqimg/kvqImgPixels.h"

#include <functional>

namespace kvqimg {

namespace {

// Gives remap the 32-bit pixels it reads as QRgb.
QImage asArgb(const QImage& image)
{
    return image.format() == QImage::Format_ARGB32 ? image : image.convertToFormat(QImage::Format_ARGB32);
}

// Each source pixel (x, y) goes to place(x, y) in an image of outW x outH.
template <typename Place>
QImage remap(const QImage& image, int outW, int outH, Place place)
{
    if (image.isNull())
        return QImage();
    const QImage in = asArgb(image);
    QImage out(outW, outH, QImage::Format_ARGB32);
    if (out.isNull())
        return QImage();
    for (int y = 0; y < in.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(in.constScanLine(y));
        for (int x = 0; x < in.width(); ++x) {
            const QPoint p = place(x, y);
            reinterpret_cast<QRgb*>(out.scanLine(p.y()))[p.x()] = row[x];
        }
    }
    return out;
}

// Reads the whole requested area (parts off the source stay transparent),
// transforms it and paints it at the destination as a plain copy.
bool transformBlt(gdi::Surface* dst, int32_t dstX, int32_t dstY, gdi::Surface* src, int32_t srcX, int32_t srcY,
                  int32_t width, int32_t height, const std::function<QImage(const QImage&)>& transform)
{
    if (!dst || !dst->isActive())
        return false;
    detail::SourceArea area = detail::readArea(src, srcX, srcY, width, height);
    if (!area.ok)
        return false;
    if (area.empty || width == 0 || height == 0)
        return true;
    // The full area is rebuilt because a cut must move with the transform. With srcX = -2 and
    // width 4, source columns 0 and 1 sit at 2 and 3; mirrored left to right they land at 1 and 0.
    // That is why dstX is not shifted by the offset here.
    QImage whole(width, height, QImage::Format_ARGB32);
    if (whole.isNull())
        return false;
    whole.fill(Qt::transparent);
    {
        // The inner block ends this painter before the transform reads the image.
        QPainter p(&whole);
        p.setCompositionMode(QPainter::CompositionMode_Source);
        p.drawImage(area.offset, area.pixels);
    }
    // SourceOver lets the transparent parts leave the destination untouched.
    return detail::paintOnto(dst, dstX, dstY, transform(whole), QPainter::CompositionMode_SourceOver);
}

} // namespace

QImage flippedHorizontally(const QImage& image)
{
    const int w = image.width();
    // In a row of 3, x = 0 goes to 2 and x = 1 stays.
    return remap(image, w, image.height(), [w](int x, int y) { return QPoint(w - 1 - x, y); });
}

QImage flippedVertically(const QImage& image)
{
    const int h = image.height();
    return remap(image, image.width(), h, [h](int x, int y) { return QPoint(x, h - 1 - y); });
}

QImage rotated90(const QImage& image)
{
    // A null image has width 0, but remap returns before the formula is used.
    const int w = image.width();
    // Counter-clockwise: the top-right corner comes to the top left.
    return remap(image, image.height(), w, [w](int x, int y) { return QPoint(y, w - 1 - x); });
}

QImage rotated180(const QImage& image)
{
    const int w = image.width();
    const int h = image.height();
    // Equals both mirrors in turn; the size stays the same.
    return remap(image, w, h, [w, h](int x, int y) { return QPoint(w - 1 - x, h - 1 - y); });
}

QImage rotated270(const QImage& image)
{
    const int h = image.height();
    // Clockwise: with h = 2 the bottom-left pixel (0, 1) comes to (0, 0) and the top-left one to
    // (1, 0).
    return remap(image, h, image.width(), [h](int x, int y) { return QPoint(h - 1 - y, x); });
}

bool kvqFlipHorizontal(gdi::Surface* dst, int32_t dstX, int32_t dstY, gdi::Surface* src, int32_t srcX,
                       int32_t srcY, int32_t width, int32_t height)
{
    return transformBlt(dst, dstX, dstY, src, srcX, srcY, width, height, flippedHorizontally);
}

bool kvqFlipVertical(gdi::Surface* dst, int32_t dstX, int32_t dstY, gdi::Surface* src, int32_t srcX,
                     int32_t srcY, int32_t width, int32_t height)
{
    return transformBlt(dst, dstX, dstY, src, srcX, srcY, width, height, flippedVertically);
}

bool kvqRotate90(gdi::Surface* dst, int32_t dstX, int32_t dstY, gdi::Surface* src, int32_t srcX, int32_t srcY,
                 int32_t width, int32_t height)
{
    // The buffer is width x height, while the painted result is height x width.
    return transformBlt(dst, dstX, dstY, src, srcX, srcY, width, height, rotated90);
}

bool kvqRotate180(gdi::Surface* dst, int32_t dstX, int32_t dstY, gdi::Surface* src, int32_t srcX, int32_t srcY,
                  int32_t width, int32_t height)
{
    return transformBlt(dst, dstX, dstY, src, srcX, srcY, width, height, rotated180);
}

bool kvqRotate270(gdi::Surface* dst, int32_t dstX, int32_t dstY, gdi::Surface* src, int32_t srcX, int32_t srcY,
                  int32_t width, int32_t height)
{
    return transformBlt(dst, dstX, dstY, src, srcX, srcY, width, height, rotated270);
}

} // namespace kvqimg
