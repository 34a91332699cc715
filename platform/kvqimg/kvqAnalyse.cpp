/*
 * Two read-only picture analyses. Background detection copies the readable area through readArea,
 * walks its border once, and counts the pixels in hashed colour groups. The 1-bit conversion works
 * on a plain image row by row, comparing luma with 128 and, when dithering, carrying errors
 * forward in two row buffers.
 */
#include "platform/kvqimg/kvqImg.h"
#include "platform/kvqimg/kvqImgPixels.h"

#include <QHash>
#include <QVector>
#include <algorithm>

namespace kvqimg {

bool kvqDetectBGColor(gdi::Surface* dc, int32_t width, int32_t height, gdi::ColorRef& color)
{
    if (width <= 0 || height <= 0)
        return false;
    detail::SourceArea area = detail::readArea(dc, 0, 0, width, height);
    if (!area.ok || area.empty)
        return false;
    const QImage& img = area.pixels;
    const int w = img.width();
    const int h = img.height();

    // The border in the documented order, each pixel once.
    QVector<QPoint> border;
    for (int x = 0; x < w; ++x)
        border.append({x, 0});
    for (int y = 1; y < h; ++y)
        border.append({w - 1, y});
    // Without this guard a one-row area would have its pixels counted twice; the w > 1 test below
    // does the same for one column.
    if (h > 1)
        for (int x = w - 2; x >= 0; --x)
            border.append({x, h - 1});
    if (w > 1)
        for (int y = h - 2; y >= 1; --y)
            border.append({0, y});

    struct Group {
        int count = 0;
        int firstIndex = 0;
        QRgb first = 0;
    };
    QHash<QRgb, Group> groups;
    for (int i = 0; i < border.size(); ++i) {
        const QRgb px = img.pixel(border[i]) & 0x00FFFFFF;
        // Greens 200 to 207 all mask to 200 and share a group. The reference is used only until
        // the next lookup, which may rehash.
        Group& g = groups[px & 0x00F8F8F8];
        if (g.count++ == 0) {
            g.firstIndex = i;
            g.first = px;
        }
    }
    const Group* best = nullptr;
    // QHash iterates in no fixed order, so firstIndex has to settle equal counts to keep the
    // answer repeatable.
    for (const Group& g : groups)
        if (!best || g.count > best->count || (g.count == best->count && g.firstIndex < best->firstIndex))
            best = &g;
    color = gdi::rgb(qRed(best->first), qGreen(best->first), qBlue(best->first));
    return true;
}

QImage kvqConvertTo1Bit(const QImage& image, int32_t method, int64_t transparentColor)
{
    if (image.isNull())
        return QImage();
    const QImage in = image.convertToFormat(QImage::Format_ARGB32);
    const int w = in.width();
    const int h = in.height();
    QImage out(w, h, QImage::Format_Mono);
    if (out.isNull())
        return QImage();
    out.setColorTable({qRgb(255, 255, 255), qRgb(0, 0, 0)});
    out.fill(0);
    // Zero is a real colour (black), so only a negative value means no key.
    const bool keyed = transparentColor >= 0;
    const QRgb key = keyed ? static_cast<QRgb>(
                                 (gdi::redOf(static_cast<gdi::ColorRef>(transparentColor)) << 16) |
                                 (gdi::greenOf(static_cast<gdi::ColorRef>(transparentColor)) << 8) |
                                 gdi::blueOf(static_cast<gdi::ColorRef>(transparentColor)))
                           : 0;
    const bool dither = method == monoFloydSteinberg;
    // Errors of the current and the next row, one guard cell at each end.
    QVector<int> errThis(w + 2, 0);
    QVector<int> errNext(w + 2, 0);
    for (int y = 0; y < h; ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(in.constScanLine(y));
        uchar* bits = out.scanLine(y);
        for (int x = 0; x < w; ++x) {
            const QRgb px = row[x];
            if (qAlpha(px) == 0 || (keyed && (px & 0x00FFFFFF) == key))
                continue; // never printed; no error to spread
            // Luma scaled by 1000 to stay in whole numbers.
            int level = (299 * qRed(px) + 587 * qGreen(px) + 114 * qBlue(px) + 500) / 1000;
            // Cell x + 1 belongs to pixel x. Grey 128 turns white with error -127; its right
            // neighbour receives -889 / 16 = -55, falls to 73 and prints.
            if (dither)
                level += errThis[x + 1] / 16;
            const bool black = level < 128;
            // Pixel 10 is bit 0x20 of byte 1. White needs no write because the image was filled
            // with 0.
            if (black)
                bits[x >> 3] |= static_cast<uchar>(0x80 >> (x & 7));
            if (dither) {
                const int err = level - (black ? 0 : 255);
                errThis[x + 2] += err * 7;
                errNext[x] += err * 3;
                errNext[x + 1] += err * 5;
                errNext[x + 2] += err * 1;
            }
        }
        // The next row's errors become current; the used buffer must be cleared, or old errors
        // would be added again.
        std::swap(errThis, errNext);
        std::fill(errNext.begin(), errNext.end(), 0);
    }
    return out;
}

} // namespace kvqimg
