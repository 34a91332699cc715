#include "barcode/twod/modSymbol2dDrawing.h"

#include "core/helpers/modMeasurements.h"
#include "graphics/clsDrawTarget.h"
#include "graphics/modGraphics.h"
#include "platform/gdi/gdiColor.h"
#include "platform/gdi/gdiSurface.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <cwchar>
#include <limits>

namespace modSymbol2dDrawing {
namespace {

// A rectangle of the unturned symbol (mils from the box's corner) turned
// into the box on the device, corners ordered.
struct MilRect {
    int64_t left, top, right, bottom;
};

MilRect turned(const Placement& p, int64_t x1, int64_t y1, int64_t x2, int64_t y2)
{
    const int64_t L = p.left, T = p.top, W = p.width, H = p.height;
    int64_t l, t, r, b;
    switch (p.quadrant) {
    case 1: l = L + y1; t = T + W - x1; r = L + y2; b = T + W - x2; break;
    case 2: l = L + W - x1; t = T + H - y1; r = L + W - x2; b = T + H - y2; break;
    case 3: l = L + H - y1; t = T + x1; r = L + H - y2; b = T + x2; break;
    default: l = L + x1; t = T + y1; r = L + x2; b = T + y2; break;
    }
    return {std::min(l, r), std::min(t, b), std::max(l, r), std::max(t, b)};
}

bool fitsInt32(int64_t v)
{
    return v > std::numeric_limits<int32_t>::min() && v < std::numeric_limits<int32_t>::max();
}

// A value the plain drawing could not place becomes 0, as its rounding does.
int32_t clamped(int64_t v) { return fitsInt32(v) ? static_cast<int32_t>(v) : 0; }

// One module or bar as its own rectangle, with the drawing properties the
// other shapes use.
bool plainRect(clsDrawTarget* device, const MilRect& r, int32_t colour)
{
    return modGraphics::kvqRectangle(device, clamped(r.left), clamped(r.top), clamped(r.right), clamped(r.bottom), 0,
                                     0, colour, 0, colour);
}

// Calls unit(x1, x2) for each unit of the band: each dark module, or each
// dark run when runs are the units; x in modules.
template <class F>
void forEachDark(const Band& band, bool singleModules, F unit)
{
    for (int32_t i = 0; i < band.count;) {
        if (!band.modules[i]) {
            ++i;
            continue;
        }
        int32_t j = i + 1;
        while (j < band.count && band.modules[j])
            ++j;
        if (singleModules)
            for (int32_t k = i; k < j; ++k)
                unit(k, k + 1);
        else
            unit(i, j);
        i = j;
    }
}

MilRect unitRect(const Placement& p, const Band& band, int32_t from, int32_t to)
{
    const int64_t mw = p.moduleWidth;
    return turned(p, band.x + from * mw, band.y, band.x + to * mw, int64_t(band.y) + band.height);
}

// A unit of the plain drawing: band and modules [from, to).
struct Unit {
    const Band* band = nullptr;
    int32_t from = 0, to = 0;
};

// The device rectangles of the dark runs when every unit covers at least
// one pixel each way (then the runs' pixels are the units' pixels), and
// the unit of the smallest area; false otherwise.
bool deviceRuns(clsDrawTarget* device, const Placement& p, const std::vector<Band>& bands, std::vector<QRect>& runs,
                std::vector<size_t>& bandEnds, Unit& smallest)
{
    int64_t smallestArea = std::numeric_limits<int64_t>::max();
    const bool alongX = p.quadrant % 2 == 0;
    std::vector<int32_t> edges;
    const Band* edgesOf = nullptr; // the band whose module edges `edges` holds
    for (const Band& band : bands) {
        // Module edges along the band, and the band's two edges across it,
        // in device pixels; bands of the same start and length share them.
        if (!edgesOf || edgesOf->x != band.x || edgesOf->count != band.count) {
            edges.resize(static_cast<size_t>(band.count) + 1);
            for (int32_t k = 0; k <= band.count; ++k) {
                const MilRect r = unitRect(p, band, k, k);
                const int64_t v = alongX ? r.left : r.top;
                if (!fitsInt32(v))
                    return false;
                edges[static_cast<size_t>(k)] = alongX ? modMeasurements::getPixelX(device, static_cast<double>(v))
                                                       : modMeasurements::getPixelY(device, static_cast<double>(v));
            }
            edgesOf = &band;
        }
        const MilRect across = unitRect(p, band, 0, 0);
        const int64_t a0 = alongX ? across.top : across.left, a1 = alongX ? across.bottom : across.right;
        if (!fitsInt32(a0) || !fitsInt32(a1))
            return false;
        const int32_t c0 = alongX ? modMeasurements::getPixelY(device, static_cast<double>(a0))
                                  : modMeasurements::getPixelX(device, static_cast<double>(a0));
        const int32_t c1 = alongX ? modMeasurements::getPixelY(device, static_cast<double>(a1))
                                  : modMeasurements::getPixelX(device, static_cast<double>(a1));
        if (c0 == c1)
            return false;
        // One pass over the dark runs: each unit (the run, or each module
        // of it) must cover a pixel; the run becomes a rectangle.
        bool whole = true;
        const int32_t low = std::min(c0, c1), high = std::max(c0, c1);
        forEachDark(band, false, [&](int32_t from, int32_t to) {
            const int32_t e0 = edges[static_cast<size_t>(from)], e1 = edges[static_cast<size_t>(to)];
            if (p.singleModules) {
                for (int32_t k = from; k < to; ++k)
                    whole = whole && edges[static_cast<size_t>(k)] != edges[static_cast<size_t>(k) + 1];
            } else {
                whole = whole && e0 != e1;
            }
            const int32_t unitLength = p.singleModules ? 1 : to - from;
            const int64_t area = int64_t(unitLength) * band.height;
            if (area < smallestArea)
                smallestArea = area, smallest = {&band, from, from + unitLength};
            const int32_t start = std::min(e0, e1), length = std::abs(e1 - e0);
            runs.push_back(alongX ? QRect(start, low, length, high - low) : QRect(low, start, high - low, length));
        });
        if (!whole)
            return false;
        bandEnds.push_back(runs.size());
    }
    return true;
}

// Whether filling the selected brush gives what each unit's rectangle
// gives: a solid opaque brush, an outline of the fill's own colour that
// the rectangle does not draw, and plain copying.
bool fillsLikeRectangles(gdi::Surface* dc)
{
    const gdi::Brush brush = dc->brush();
    const gdi::Pen pen = dc->pen();
    return brush.kind == gdi::Brush::Solid && gdi::toQColor(brush.color).alpha() == 255 &&
           pen.color == brush.color && (pen.style == gdi::psSolid || pen.style == gdi::psInsideFrame) &&
           pen.width <= 1 && dc->rasterOp() == gdi::r2CopyPen;
}

// The picture behind the device when nothing between the painter and its
// pixels changes what is written there; null otherwise.
QImage* writablePicture(gdi::Surface* dc)
{
    QImage* image = dc->image();
    QPainter* painter = dc->painter();
    if (!image || !image->isDetached() || !painter || dc->clipRegion() || painter->hasClipping() ||
        !painter->transform().isIdentity() || painter->opacity() != 1.0 ||
        (image->format() != QImage::Format_RGB32 && image->format() != QImage::Format_ARGB32_Premultiplied))
        return nullptr;
    return image;
}

// The pixels the painter fills for the box's back colour: an opaque
// rectangle of whole pixels (outlined in its own colour, which lies within
// it), edges included on the top and left. Empty when the colour cannot be
// written straight into the picture as the painter would write it.
QRect backgroundPixels(clsDrawTarget* device, const Placement& p)
{
    gdi::Surface* dc = device->hdc();
    if (!p.background || dc->rasterOp() != gdi::r2CopyPen ||
        gdi::toQColor(static_cast<gdi::ColorRef>(p.backColour)).alpha() != 255)
        return QRect();
    const int32_t x1 = modMeasurements::getPixelX(device, p.backLeft), x2 = modMeasurements::getPixelX(device, p.backRight);
    const int32_t y1 = modMeasurements::getPixelY(device, p.backTop), y2 = modMeasurements::getPixelY(device, p.backBottom);
    const QRect box(QPoint(std::min(x1, x2), std::min(y1, y2)), QPoint(std::max(x1, x2) - 1, std::max(y1, y2) - 1));
    return box.width() >= 1 && box.height() >= 1 ? box : QRect();
}

quint32 pixelOf(int32_t colour) { return gdi::toQColor(static_cast<gdi::ColorRef>(colour)).rgba(); }

// Paints the box's back colour, straight into the picture when the runs
// will be written there too.
bool paintBackground(clsDrawTarget* device, const Placement& p, bool direct)
{
    QImage* image = direct ? writablePicture(device->hdc()) : nullptr;
    const QRect box = image ? backgroundPixels(device, p) : QRect();
    if (box.isEmpty())
        return modGraphics::kvqRectangle(device, p.backLeft, p.backTop, p.backRight, p.backBottom, 0, 0, p.backColour,
                                          0, p.backColour);
    const QRect r = box & image->rect();
    const quint32 pixel = pixelOf(p.backColour);
    uchar* bits = image->bits();
    const qsizetype stride = image->bytesPerLine();
    for (int y = r.top(); y <= r.bottom(); ++y)
        std::wmemset(reinterpret_cast<wchar_t*>(bits + y * stride) + r.left(), static_cast<wchar_t>(pixel),
                     static_cast<size_t>(r.width()));
    return true;
}

// Writes the box's back colour and the runs of bands lying along the rows
// into the picture, each pixel once: the rows the same bands cross are
// alike, so the first of them is made (back colour, then the bands' runs
// across it) and copied to the others. The runs lie within the box.
void writeComposedRows(QImage* image, const QRect& box, quint32 back, quint32 fore, const std::vector<QRect>& runs,
                       const std::vector<size_t>& bandEnds)
{
    struct BandRows {
        int top, bottom;
        size_t first, end;
    };
    std::vector<BandRows> bands;
    std::vector<int> edges{box.top(), box.bottom() + 1};
    for (size_t k = 0, first = 0; k < bandEnds.size(); first = bandEnds[k++])
        if (bandEnds[k] > first) {
            bands.push_back({runs[first].top(), runs[first].bottom(), first, bandEnds[k]});
            edges.push_back(runs[first].top());
            edges.push_back(runs[first].bottom() + 1);
        }
    std::sort(edges.begin(), edges.end());
    edges.erase(std::unique(edges.begin(), edges.end()), edges.end());
    const QRect area = box & image->rect();
    if (area.isEmpty())
        return;
    uchar* bits = image->bits();
    const qsizetype stride = image->bytesPerLine();
    auto pixels = [&](int y, int x) { return reinterpret_cast<wchar_t*>(bits + y * stride) + x; };
    for (size_t e = 0; e + 1 < edges.size(); ++e) {
        const int from = std::max(edges[e], area.top()), to = std::min(edges[e + 1] - 1, area.bottom());
        if (from > to)
            continue;
        std::wmemset(pixels(from, area.left()), static_cast<wchar_t>(back), static_cast<size_t>(area.width()));
        for (const BandRows& band : bands) {
            if (band.top > edges[e] || band.bottom < edges[e + 1] - 1)
                continue;
            // The band crosses these rows, so a run meets the area where its
            // columns do.
            for (size_t k = band.first; k < band.end; ++k) {
                const int left = std::max(runs[k].left(), area.left()), right = std::min(runs[k].right(), area.right());
                if (left <= right)
                    std::wmemset(pixels(from, left), static_cast<wchar_t>(fore), static_cast<size_t>(right - left + 1));
            }
        }
        for (int y = from + 1; y <= to; ++y)
            std::memcpy(pixels(y, area.left()), pixels(from, area.left()),
                        static_cast<size_t>(area.width()) * sizeof(quint32));
    }
}

// Writes the runs into the picture's pixels when nothing between the
// painter and the picture changes them; false when that does not apply.
// bandEnds[k] is where the runs of the k-th band end. Over a background
// the box was just filled with, the pixel rows a band lying along the rows
// crosses are alike before it is drawn, so they are alike after: its runs
// are written into its first row only and that row's span copied to its
// other rows, instead of each run into every row.
bool writeRuns(gdi::Surface* dc, const std::vector<QRect>& runs, const std::vector<size_t>& bandEnds,
               bool alongRows)
{
    QImage* image = writablePicture(dc);
    if (!image)
        return false;
    const quint32 colour = gdi::toQColor(dc->brush().color).rgba();
    const QRect picture = image->rect();
    uchar* bits = image->bits();
    const qsizetype stride = image->bytesPerLine();
    auto pixels = [&](int y, int x) { return reinterpret_cast<wchar_t*>(bits + y * stride) + x; };
    size_t i = 0;
    for (const size_t end : bandEnds) {
        if (alongRows && end - i > 1) {
            QRect span;
            for (size_t k = i; k < end; ++k)
                span |= runs[k];
            span &= picture;
            if (!span.isEmpty()) {
                for (; i < end; ++i) {
                    const QRect r = runs[i] & picture;
                    if (!r.isEmpty())
                        std::wmemset(pixels(span.top(), r.left()), static_cast<wchar_t>(colour),
                                     static_cast<size_t>(r.width()));
                }
                for (int y = span.top() + 1; y <= span.bottom(); ++y)
                    std::memcpy(pixels(y, span.left()), pixels(span.top(), span.left()),
                                static_cast<size_t>(span.width()) * sizeof(quint32));
            }
        }
        for (; i < end; ++i) {
            const QRect r = runs[i] & picture;
            if (r.isEmpty())
                continue;
            for (int y = r.top(); y <= r.bottom(); ++y)
                std::wmemset(pixels(y, r.left()), static_cast<wchar_t>(colour), static_cast<size_t>(r.width()));
        }
    }
    return true;
}

} // namespace

bool drawBands(clsDrawTarget* device, const Placement& p, const std::vector<Band>& bands)
{
    if (!device)
        return false;
    std::vector<QRect> runs;
    std::vector<size_t> bandEnds;
    Unit chosen;
    const bool whole = !p.unitByUnit && deviceRuns(device, p, bands, runs, bandEnds, chosen);
    if (!whole)
        chosen = Unit();
    bool ok = true;
    bool fast = false;
    gdi::Surface* dc = device->hdc();
    // Bands along the rows over the back colour, all within the box, on a
    // picture the runs can be written into: the unit is drawn through the
    // painter first (which selects the pen and brush as the back colour's
    // rectangle and it would have left them), then the back colour and the
    // runs, the unit's included, are written row by row. The raster op is
    // plain copying, so should the runs not be writable after all, the
    // back colour and every unit (that one again) drawn through the painter
    // give the same pixels.
    const QRect backBox = chosen.band && p.backUnderBands && p.quadrant % 2 == 0 && writablePicture(dc)
                              ? backgroundPixels(device, p)
                              : QRect();
    if (!backBox.isEmpty() &&
        std::all_of(runs.begin(), runs.end(), [&](const QRect& run) {
            return !run.isEmpty() && run.left() >= backBox.left() && run.right() <= backBox.right() &&
                   run.top() >= backBox.top() && run.bottom() <= backBox.bottom();
        })) {
        ok = plainRect(device, unitRect(p, *chosen.band, chosen.from, chosen.to), p.colour);
        QImage* image = fillsLikeRectangles(dc) ? writablePicture(dc) : nullptr;
        if (image) {
            writeComposedRows(image, backBox, pixelOf(p.backColour), gdi::toQColor(dc->brush().color).rgba(), runs,
                              bandEnds);
            return ok;
        }
        ok = modGraphics::kvqRectangle(device, p.backLeft, p.backTop, p.backRight, p.backBottom, 0, 0, p.backColour, 0,
                                       p.backColour) &&
             ok;
        for (const Band& band : bands)
            forEachDark(band, p.singleModules,
                        [&](int32_t from, int32_t to) { ok = plainRect(device, unitRect(p, band, from, to), p.colour) && ok; });
        return ok;
    }
    // The back colour, written with the runs into the picture when the runs
    // can be (the unit drawn next through the painter chooses the drawing
    // properties the background would have left otherwise).
    const bool background = p.background && paintBackground(device, p, chosen.band != nullptr);
    // When the runs can be filled at once, one unit is drawn first as the
    // plain drawing draws it, which also selects the pen and brush the rest
    // is filled with: the smallest, since the painter fills it much more
    // slowly than the runs are written (the first bar of a start pattern
    // runs the symbol's whole height).
    if (chosen.band) {
        ok = plainRect(device, unitRect(p, *chosen.band, chosen.from, chosen.to), p.colour);
        fast = fillsLikeRectangles(device->hdc());
    }
    if (!fast) {
        // Every unit as its own rectangle (the one drawn above only once):
        // the units do not overlap, so the order they are drawn in does not
        // change the pixels.
        for (const Band& band : bands)
            forEachDark(band, p.singleModules, [&](int32_t from, int32_t to) {
                if (&band != chosen.band || from != chosen.from || to != chosen.to)
                    ok = plainRect(device, unitRect(p, band, from, to), p.colour) && ok;
            });
        return ok;
    }
    if (runs.empty())
        return ok;
    if (writeRuns(dc, runs, bandEnds, background && p.backUnderBands && p.quadrant % 2 == 0))
        return ok;
    return dc->fillRects(runs, dc->brush()) && ok;
}

} // namespace modSymbol2dDrawing
