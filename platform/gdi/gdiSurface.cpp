/*
 * Draws shapes, pictures, gradients and text with a QPainter on an image, a printer or a PDF page
 * writer. The pen, brush, font, colours and modes are only stored when set, and are turned into Qt
 * state by the drawing call that needs them; the clip alone goes to the painter at once. Closed
 * shapes meet in drawShape, open lines in strokePath and free areas in fillPath, so the mode
 * handling of applyBackground holds for them all. Text is first measured by layoutText, then
 * placed by beginText around its reference point. Where no painter could be started, or after
 * end(), drawing calls do nothing and those with a result return false.
 */
#include "platform/gdi/gdiSurface.h"

#include "platform/gdi/gdiColor.h"
#include "platform/gdi/gdiFont.h"
#include "platform/gdi/gdiGradient.h"
#include "platform/gdi/gdiPdfPages.h"
#include "platform/runtime/rtVariant.h"

#include <QFontMetricsF>
#include <QGlyphRun>
#include <QHash>
#include <QPaintEngine>
#include <QPrinter>
#include <QTextLayout>
#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <numbers>
#include <optional>

namespace gdi {

namespace {

constexpr double kMetresPerInch = 0.0254;

// Images store their resolution in whole dots per metre, so the inch value comes out slightly off
// and is rounded back: 3780 gives 96.012 and so 96, 11811 gives 299.9994 and so 300. An image with
// no resolution set counts as 96.
double dpiFromDotsPerMetre(int dpm)
{
    return dpm > 0 ? rt::roundHalfEven(dpm * kMetresPerInch) : 96.0;
}

// A hatch value outside the six known ones fills solid rather than not at all.
Qt::BrushStyle hatchPattern(int32_t hatch)
{
    switch (hatch) {
    case hsHorizontal: return Qt::HorPattern;
    case hsVertical: return Qt::VerPattern;
    case hsForwardDiagonal: return Qt::FDiagPattern;
    case hsBackwardDiagonal: return Qt::BDiagPattern;
    case hsCross: return Qt::CrossPattern;
    case hsDiagonalCross: return Qt::DiagCrossPattern;
    default: return Qt::SolidPattern;
    }
}

// The parametric angle of an ellipse point that lies on the ray at
// rayDegrees from the centre (Qt's arcs take parametric angles).
double parametricDegrees(double rayDegrees, double a, double b)
{
    // A flat ellipse has no usable radius to divide by, so the ray's own angle is passed on.
    if (a <= 0.0 || b <= 0.0)
        return rayDegrees;
    const double th = rayDegrees * std::numbers::pi / 180.0;
    // Dividing each part by its radius undoes the stretch of the ellipse. With a = 2 and b = 1 a
    // ray at 45 degrees gives atan2(0.707, 0.354), about 63.4 degrees, and the ellipse point of
    // that parameter is (0.894, 0.894), which is on the 45 degree ray.
    return std::atan2(std::sin(th) / b, std::cos(th) / a) * 180.0 / std::numbers::pi;
}

} // namespace

// A null image starts no painter, which isActive() then reports. While the painter is active the
// image must stay alive, since QPainter works on it directly; end() or the destructor lets go of
// it.
Surface::Surface(QImage* image) : m_image(image)
{
    if (!image || image->isNull())
        return;
    m_width = image->width();
    m_height = image->height();
    m_dpiX = dpiFromDotsPerMetre(image->dotsPerMeterX());
    m_dpiY = dpiFromDotsPerMetre(image->dotsPerMeterY());
    begin(image);
}

Surface::Surface(QPrinter* printer) : m_printer(printer)
{
    if (!printer)
        return;
    m_width = printer->width();
    m_height = printer->height();
    // The logical resolution is preferred, and the printer's own resolution stands in when the
    // logical one is not positive.
    m_dpiX = printer->logicalDpiX() > 0 ? printer->logicalDpiX() : printer->resolution();
    m_dpiY = printer->logicalDpiY() > 0 ? printer->logicalDpiY() : printer->resolution();
    begin(printer);
}

Surface::Surface(PdfPages* pages) : m_pages(pages)
{
    // A writer whose file could not be made is treated like a null one, so the surface stays
    // inactive.
    if (!pages || !pages->isOpen())
        return;
    m_width = pages->width();
    m_height = pages->height();
    m_dpiX = pages->logicalDpiX();
    m_dpiY = pages->logicalDpiY();
    begin(pages);
}

Surface::~Surface()
{
    end();
}

void Surface::begin(QPaintDevice* device)
{
    m_device = device;
    m_painter = std::make_unique<QPainter>();
    // A painter that fails to begin is dropped at once, so that an existing m_painter is one that
    // did start.
    if (!m_painter->begin(device)) {
        m_painter.reset();
        return;
    }
    // Edges are drawn without smoothing, and the half-pixel offsets in outlineRect and strokeLine
    // count on it to land on whole pixels.
    m_painter->setRenderHint(QPainter::Antialiasing, false);
    m_painter->setRenderHint(QPainter::SmoothPixmapTransform, false);
}

bool Surface::isActive() const
{
    return m_painter && m_painter->isActive();
}

// Returns the painter's own result, which is the moment a device can report failure. With nothing
// active it returns true, so calling it again, as the destructor does, is harmless.
bool Surface::end()
{
    bool ended = true;
    if (m_painter && m_painter->isActive())
        ended = m_painter->end();
    m_painter.reset();
    return ended;
}

bool Surface::newPage()
{
    if (!isPrinter() || !isActive())
        return false;
    // The painter stays active across the page change; only the device is told to move on.
    return m_pages ? m_pages->newPage() : m_printer->newPage();
}

int32_t Surface::bitsPerPixel() const
{
    if (m_image) {
        // An alpha channel is reported as 32 whatever the real depth; other images report their
        // own depth. Printers and PDF pages have no pixel format to ask and count as 32.
        if (m_image->hasAlphaChannel())
            return 32;
        return m_image->depth();
    }
    return 32;
}

// Like the setters that follow, this hands back the former value, so a caller can put it back
// after drawing. The painter is not touched, so it also works on an inactive surface.
Pen Surface::selectPen(const Pen& pen)
{
    return std::exchange(m_pen, pen);
}

Brush Surface::selectBrush(const Brush& brush)
{
    return std::exchange(m_brush, brush);
}

LogFont Surface::selectFont(const LogFont& font)
{
    return std::exchange(m_font, font);
}

ColorRef Surface::setTextColor(ColorRef c)
{
    return std::exchange(m_textColor, c);
}

ColorRef Surface::setBackgroundColor(ColorRef c)
{
    return std::exchange(m_bkColor, c);
}

int32_t Surface::setBackgroundMode(int32_t mode)
{
    // An unknown mode is refused: 0 comes back and the current mode stays.
    if (mode != bkTransparent && mode != bkOpaque)
        return 0;
    return std::exchange(m_bkMode, mode);
}

int32_t Surface::setTextAlign(int32_t align)
{
    return std::exchange(m_textAlign, align);
}

int32_t Surface::setTextCharacterExtra(int32_t extra)
{
    return std::exchange(m_charExtra, extra);
}

// The extra width is shared evenly over breakCount spaces: 10 over 4 makes each space 2.5 wider.
// The total is only reached when the text holds that many spaces, since layoutText widens every
// space by the same share. A count of zero or less clears both values.
void Surface::setTextJustification(int32_t extra, int32_t breakCount)
{
    m_justifyExtra = breakCount > 0 ? extra : 0;
    m_justifyBreaks = std::max(breakCount, 0);
}

// The value is kept as given. Only r2NotXorPen changes how things are drawn, and only on an image;
// rectangle() also compares with r2CopyPen for its shortcut.
int32_t Surface::setRasterOp(int32_t rop)
{
    return std::exchange(m_rop, rop);
}

QPen Surface::makePen() const
{
    if (m_pen.style == psNull)
        return QPen(Qt::NoPen);
    QPen p(toQColor(m_pen.color));
    // Width 0 or less becomes 1, because a zero-width QPen is cosmetic and would ignore the
    // painter's transform.
    p.setWidth(std::max(m_pen.width, 1));
    switch (m_pen.style) {
    case psDash: p.setStyle(Qt::DashLine); break;
    case psDot: p.setStyle(Qt::DotLine); break;
    case psDashDot: p.setStyle(Qt::DashDotLine); break;
    case psDashDotDot: p.setStyle(Qt::DashDotDotLine); break;
    // The inside-frame style lands here too: it is a solid line, and outlineRect does the moving
    // inwards.
    default: p.setStyle(Qt::SolidLine); break;
    }
    switch (m_pen.endCap) {
    case capSquare: p.setCapStyle(Qt::SquareCap); break;
    case capFlat: p.setCapStyle(Qt::FlatCap); break;
    default: p.setCapStyle(Qt::RoundCap); break;
    }
    p.setJoinStyle(Qt::MiterJoin);
    return p;
}

// Sets the composition mode as well as the background, on the live painter. Callers must therefore
// put both back, by save and restore or one by one as drawShape does.
void Surface::applyBackground()
{
    if (m_bkMode == bkOpaque) {
        m_painter->setBackgroundMode(Qt::OpaqueMode);
        m_painter->setBackground(QBrush(toQColor(m_bkColor)));
    } else {
        m_painter->setBackgroundMode(Qt::TransparentMode);
    }
    // The xor mode combines with pixels already there, so it is limited to images. Drawing the
    // same thing twice in it brings the old pixels back: with source s and destination d, not(s
    // xor not(s xor d)) is d again.
    m_painter->setCompositionMode(m_image && m_rop == r2NotXorPen
                                      ? QPainter::RasterOp_NotSourceXorDestination
                                      : QPainter::CompositionMode_SourceOver);
}

void Surface::applyBrush(const Brush& brush)
{
    switch (brush.kind) {
    case Brush::Solid: m_painter->setBrush(QBrush(toQColor(brush.color))); break;
    // The gaps of a hatch take the background colour only in opaque mode, which applyBackground
    // must have set before the shape is drawn.
    case Brush::Hatched: m_painter->setBrush(QBrush(toQColor(brush.color), hatchPattern(brush.hatch))); break;
    default: m_painter->setBrush(Qt::NoBrush); break;
    }
}

// Covers the whole surface whatever clip is selected. Source mode replaces the pixels, alpha
// included, where the usual mode would blend a translucent colour with the old content. The
// restore brings the clip back.
void Surface::clear(ColorRef color)
{
    if (!isActive())
        return;
    m_painter->save();
    m_painter->setClipping(false);
    m_painter->setCompositionMode(QPainter::CompositionMode_Source);
    m_painter->fillRect(QRect(0, 0, m_width, m_height), toQColor(color));
    m_painter->restore();
}

// The path for the pen's centre line. Right and bottom are exclusive, so a one-pixel pen on 0 to
// 10 runs from 0.5 to 9.5 and covers pixels 0 to 9. Corners may come in either order, and sizes
// stop at zero for a shape smaller than the pen.
QRectF Surface::outlineRect(int32_t left, int32_t top, int32_t right, int32_t bottom) const
{
    const double l = std::min(left, right), r = std::max(left, right);
    const double t = std::min(top, bottom), b = std::max(top, bottom);
    // The inside-frame pen moves in by half its width: width 4 on 0 to 10 gives a line from 2 to
    // 8, whose stroke reaches exactly from 0 to 10. Other wide pens spill over the edge.
    if (m_pen.style == psInsideFrame && m_pen.width > 1) {
        const double half = m_pen.width / 2.0;
        return QRectF(l + half, t + half, std::max(0.0, r - l - m_pen.width), std::max(0.0, b - t - m_pen.width));
    }
    return QRectF(l + 0.5, t + 0.5, std::max(0.0, r - l - 1), std::max(0.0, b - t - 1));
}

// The fill goes first without a pen and the outline is stroked over it, so the border stays
// visible where they overlap. A null pen or brush skips its part and still counts as success. Any
// further painter state set in here must also be added to the values put back at the end.
bool Surface::drawShape(const QPainterPath& fill, const QPainterPath& outline)
{
    if (!isActive())
        return false;
    // Only what is set here is put back: a full save and restore would make
    // a PDF page restate its whole graphics state after every shape.
    const QPen oldPen = m_painter->pen();
    const QBrush oldBrush = m_painter->brush();
    const QBrush oldBackground = m_painter->background();
    const Qt::BGMode oldMode = m_painter->backgroundMode();
    const QPainter::CompositionMode oldComposition = m_painter->compositionMode();
    applyBackground();
    if (m_brush.kind != Brush::Null) {
        m_painter->setPen(Qt::NoPen);
        applyBrush(m_brush);
        m_painter->drawPath(fill);
    }
    const QPen pen = makePen();
    if (pen.style() != Qt::NoPen && !outline.isEmpty())
        m_painter->strokePath(outline, pen);
    m_painter->setPen(oldPen);
    m_painter->setBrush(oldBrush);
    m_painter->setBackground(oldBackground);
    m_painter->setBackgroundMode(oldMode);
    m_painter->setCompositionMode(oldComposition);
    return true;
}

// The full area between the edges, which the fills use; outlineRect gives the narrower path for
// the pen.
static QRectF edgeRect(int32_t left, int32_t top, int32_t right, int32_t bottom)
{
    return QRectF(QPointF(std::min(left, right), std::min(top, bottom)),
                  QPointF(std::max(left, right), std::max(top, bottom)));
}

bool Surface::rectangle(int32_t left, int32_t top, int32_t right, int32_t bottom)
{
    QPainterPath fill, outline;
    const QRectF edges = edgeRect(left, top, right, bottom);
    fill.addRect(edges);
    // A solid one-pixel outline in the fill's own colour lies within the
    // filled rectangle: the fill alone gives the same pixels with half the
    // drawing (on a PDF page one path instead of two, for every module of
    // a 2D barcode).
    const bool outlineInFill = m_brush.kind == Brush::Solid && m_pen.color == m_brush.color &&
                               (m_pen.style == psSolid || m_pen.style == psInsideFrame) && m_pen.width <= 1 &&
                               m_rop == r2CopyPen && edges.width() >= 1 && edges.height() >= 1;
    if (!outlineInFill)
        outline.addRect(outlineRect(left, top, right, bottom));
    return drawShape(fill, outline);
}

bool Surface::roundRect(int32_t left, int32_t top, int32_t right, int32_t bottom, int32_t cornerWidth,
                        int32_t cornerHeight)
{
    // The corner sizes are full widths of the corner ellipse, while Qt takes radii: 16 becomes 8.
    // Negative sizes give square corners.
    const double rx = std::max(cornerWidth, 0) / 2.0, ry = std::max(cornerHeight, 0) / 2.0;
    QPainterPath fill, outline;
    fill.addRoundedRect(edgeRect(left, top, right, bottom), rx, ry);
    outline.addRoundedRect(outlineRect(left, top, right, bottom), rx, ry);
    return drawShape(fill, outline);
}

bool Surface::ellipse(int32_t left, int32_t top, int32_t right, int32_t bottom)
{
    QPainterPath fill, outline;
    fill.addEllipse(edgeRect(left, top, right, bottom));
    outline.addEllipse(outlineRect(left, top, right, bottom));
    return drawShape(fill, outline);
}

// Strokes counterclockwise from the ray through the start point to the ray through the end point.
// The two points only give directions from the centre and need not lie on the ellipse.
bool Surface::arc(int32_t left, int32_t top, int32_t right, int32_t bottom, int32_t xStart, int32_t yStart,
                  int32_t xEnd, int32_t yEnd)
{
    if (!isActive())
        return false;
    const QRectF r = outlineRect(left, top, right, bottom);
    const QPointF c = edgeRect(left, top, right, bottom).center();
    const double a = r.width() / 2.0, b = r.height() / 2.0;
    auto rayDegrees = [&](int32_t x, int32_t y) {
        // The y difference is negated because device y grows downwards while Qt's arc angles grow
        // counterclockwise.
        return std::atan2(-(y - c.y()), x - c.x()) * 180.0 / std::numbers::pi;
    };
    const double s = parametricDegrees(rayDegrees(xStart, yStart), a, b);
    const double e = parametricDegrees(rayDegrees(xEnd, yEnd), a, b);
    double sweep = std::fmod(e - s, 360.0);
    // A sweep that is zero or backwards goes the long way round: from 90 to 0 gives -90 and so
    // 270. Equal start and end rays give 360, the whole ellipse.
    if (sweep <= 1e-9)
        sweep += 360.0;
    QPainterPath path;
    path.arcMoveTo(r, s);
    path.arcTo(r, s, sweep);
    return strokePath(path);
}

// The half added to each coordinate aims at pixel centres. A one-pixel pen with a square cap from
// 0 to 9 runs from 0.5 to 9.5 and, with half a pixel of cap at each end, covers 0 to 10; a flat
// cap stops at the centres.
bool Surface::strokeLine(int32_t x1, int32_t y1, int32_t x2, int32_t y2)
{
    if (!isActive())
        return false;
    QPainterPath path;
    path.moveTo(x1 + 0.5, y1 + 0.5);
    path.lineTo(x2 + 0.5, y2 + 0.5);
    return strokePath(path);
}

bool Surface::strokePath(const QPainterPath& path)
{
    if (!isActive())
        return false;
    const QPen pen = makePen();
    // Drawing with the null pen succeeds without marking anything.
    if (pen.style() == Qt::NoPen)
        return true;
    m_painter->save();
    applyBackground();
    m_painter->strokePath(path, pen);
    m_painter->restore();
    return true;
}

namespace {

// The rectangles a path is made of when every one of its subpaths is a
// rectangle drawn as QPainterPath::addRect draws one (from the top left
// corner along the top, of positive width and height); none otherwise.
std::optional<QList<QRectF>> rectanglesOf(const QPainterPath& path)
{
    const int n = path.elementCount();
    // addRect adds a move and four lines, the last one back to the start, so any other count
    // cannot be made of such rectangles alone.
    if (n == 0 || n % 5 != 0)
        return std::nullopt;
    QList<QRectF> rects;
    rects.reserve(n / 5);
    for (int i = 0; i < n; i += 5) {
        const QPainterPath::Element e[5] = {path.elementAt(i), path.elementAt(i + 1), path.elementAt(i + 2),
                                            path.elementAt(i + 3), path.elementAt(i + 4)};
        if (!e[0].isMoveTo() || !e[1].isLineTo() || !e[2].isLineTo() || !e[3].isLineTo() || !e[4].isLineTo())
            return std::nullopt;
        const double left = e[0].x, top = e[0].y, right = e[1].x, bottom = e[2].y;
        // The tests are written as negated "greater than" so that a NaN coordinate is rejected
        // too. The corner order checked here also fixes the turning direction, so overlapping
        // rectangles cannot cancel out under the winding rule.
        if (!(right > left) || !(bottom > top) || e[1].y != top || e[2].x != right || e[3].x != left
            || e[3].y != bottom || e[4].x != left || e[4].y != top)
            return std::nullopt;
        rects.append(QRectF(left, top, right - left, bottom - top));
    }
    return rects;
}

} // namespace

// The pen plays no part: the area is filled with the brush given, not the selected one, and a null
// brush succeeds with nothing drawn.
bool Surface::fillPath(const QPainterPath& path, const Brush& brush)
{
    if (!isActive())
        return false;
    if (brush.kind == Brush::Null)
        return true;
    m_painter->save();
    applyBackground();
    m_painter->setPen(Qt::NoPen);
    applyBrush(brush);
    // On a PDF, a path of rectangles all turning the same way, filled by
    // the winding rule, goes in as the rectangles themselves: the same area,
    // a few bytes a rectangle rather than a path's five points.
    const auto rects = PdfPages::paintsPdf(m_painter.get()) && path.fillRule() == Qt::WindingFill
        ? rectanglesOf(path)
        : std::nullopt;
    if (rects)
        m_painter->drawRects(rects->constData(), static_cast<int>(rects->size()));
    else
        m_painter->drawPath(path);
    m_painter->restore();
    return true;
}

// Whatever the direct way cannot take goes through fillPath, which also settles the result: false
// on an inactive surface, true for a null brush or an empty list. isActive() has to be tested
// before paintsPdf, which is handed the painter.
bool Surface::fillRects(const std::vector<QRect>& rects, const Brush& brush)
{
    const bool allRects =
        std::all_of(rects.begin(), rects.end(), [](const QRect& r) { return r.width() > 0 && r.height() > 0; });
    if (!isActive() || brush.kind == Brush::Null || rects.empty() || !allRects
        || !PdfPages::paintsPdf(m_painter.get())) {
        QPainterPath path;
        path.setFillRule(Qt::WindingFill);
        // Five points a rectangle, their room taken at once.
        path.reserve(int(std::min<size_t>(rects.size() * 5, size_t(std::numeric_limits<int>::max()))));
        for (const QRect& r : rects)
            path.addRect(QRectF(r.left(), r.top(), r.width(), r.height()));
        return fillPath(path, brush);
    }
    QList<QRectF> exact;
    exact.reserve(qsizetype(rects.size()));
    for (const QRect& r : rects)
        exact.append(QRectF(r.left(), r.top(), r.width(), r.height()));
    m_painter->save();
    applyBackground();
    m_painter->setPen(Qt::NoPen);
    applyBrush(brush);
    m_painter->drawRects(exact.constData(), static_cast<int>(exact.size()));
    m_painter->restore();
    return true;
}

// Keeps as inner area the points that stay inside when moved by frameWidth sideways and
// frameHeight up or down, and fills the rest. On a square from 0 to 10 with 2 and 1, the inner
// part is 2 to 8 by 1 to 9, so the sides are 2 thick and the top and bottom 1. With both at zero
// nothing is left to fill.
bool Surface::framePath(const QPainterPath& path, const Brush& brush, int32_t frameWidth, int32_t frameHeight)
{
    if (!isActive())
        return false;
    const double w = std::max(frameWidth, 0), h = std::max(frameHeight, 0);
    QPainterPath inner = path.intersected(path.translated(w, 0))
                             .intersected(path.translated(-w, 0))
                             .intersected(path.translated(0, h))
                             .intersected(path.translated(0, -h));
    return fillPath(path.subtracted(inner), brush);
}

void Surface::drawImage(int32_t x, int32_t y, const QImage& image)
{
    if (!isActive() || image.isNull())
        return;
    m_painter->save();
    // Pictures follow the raster operation as shapes do.
    applyBackground();
    m_painter->drawImage(QPoint(x, y), image);
    m_painter->restore();
}

TextMetric Surface::textMetrics() const
{
    return gdi::textMetrics(m_font);
}

namespace {

// The advance is in the font's own width: callers multiply it by spec.xScale to get device pixels.
// Ascent and descent are rounded up to whole pixels and are not scaled.
struct TextLayout {
    FontSpec spec;
    double advance = 0.0; // unscaled
    double ascent = 0.0;
    double descent = 0.0;
};

// The font a text is drawn in and its ascent and descent; with `measure`
// the text's advance too (text drawn at given advances needs none).
bool sameLogFont(const LogFont& a, const LogFont& b)
{
    // keptFont reuses its font on the strength of this comparison, so a field left out would let
    // text be drawn in the font of an earlier, different request.
    return a.height == b.height && a.width == b.width && a.escapement == b.escapement
           && a.orientation == b.orientation && a.weight == b.weight && a.italic == b.italic
           && a.underline == b.underline && a.strikeOut == b.strikeOut && a.charSet == b.charSet
           && a.outPrecision == b.outPrecision && a.clipPrecision == b.clipPrecision && a.quality == b.quality
           && a.pitchAndFamily == b.pitchAndFamily && a.faceName == b.faceName;
}

// The font of the logical font drawn with last and its metrics: a card's
// lines are drawn one after another in the same font.
struct KeptFont {
    LogFont lf;
    FontSpec spec;
    std::unique_ptr<QFontMetricsF> fm;
};

// The reference points to one entry per thread that the next call with another font overwrites, so
// copy what must last. The test of fm covers the first call, when there is nothing yet to compare
// with.
const KeptFont& keptFont(const LogFont& lf)
{
    thread_local KeptFont kept;
    if (!kept.fm || !sameLogFont(kept.lf, lf)) {
        kept.lf = lf;
        kept.spec = makeFont(lf);
        kept.fm = std::make_unique<QFontMetricsF>(kept.spec.font);
    }
    return kept;
}

TextLayout layoutText(const LogFont& lf, const QString& text, int32_t charExtra, int32_t justifyExtra,
                      int32_t justifyBreaks, bool measure = true)
{
    TextLayout l;
    const KeptFont& kept = keptFont(lf);
    // A copy, so that the spacing set below does not leak into the kept font.
    l.spec = kept.spec;
    const double scale = l.spec.xScale > 0.0 ? l.spec.xScale : 1.0;
    const int blanks = static_cast<int>(text.count(QLatin1Char(' ')));
    const bool spaced = charExtra != 0 || (justifyBreaks > 0 && blanks > 0);
    // The painter later stretches x by xScale, so spacing in pixels is divided by it first: an
    // extra of 3 at scale 1.5 is set as 2 and drawn as 3.
    if (charExtra != 0)
        l.spec.font.setLetterSpacing(QFont::AbsoluteSpacing, charExtra / scale);
    if (justifyBreaks > 0 && blanks > 0)
        l.spec.font.setWordSpacing(double(justifyExtra) / justifyBreaks / scale);
    std::optional<QFontMetricsF> own;
    // The kept metrics know nothing of the spacing, so spaced text needs metrics of its own. Plain
    // text avoids that cost.
    if (spaced)
        own.emplace(l.spec.font);
    const QFontMetricsF& fm = own ? *own : *kept.fm;
    l.advance = text.isEmpty() || !measure ? 0.0 : fm.horizontalAdvance(text);
    l.ascent = std::ceil(fm.ascent());
    l.descent = std::ceil(fm.descent());
    return l;
}

// A character as drawn by a font (its key) on a device of a resolution.
struct CharacterKey {
    QString font;
    int dpi = 0;
    char16_t c = 0;
    bool operator==(const CharacterKey&) const = default;
};

size_t qHash(const CharacterKey& k, size_t seed = 0)
{
    return qHashMulti(seed, k.font, k.dpi, k.c);
}

// The glyphs one character is drawn with when drawn on its own by the
// painter's font, as shaping it alone gives them (in a fallback font where
// the font has none), placed from the origin on the baseline; kept per font
// and device resolution, as every card of a job draws the same characters.
const QList<QGlyphRun>& glyphsOfCharacter(const QFont& font, const QString& fontKey, QPaintDevice* device, QChar c)
{
    constexpr qsizetype kMaxCharacters = 4096;
    thread_local QHash<CharacterKey, QList<QGlyphRun>> cache;
    const CharacterKey key{fontKey, device ? device->logicalDpiY() : 0, c.unicode()};
    const auto found = cache.constFind(key);
    if (found != cache.constEnd())
        return *found;
    // The whole cache is dropped when full, which bounds its size without tracking use.
    if (cache.size() >= kMaxCharacters)
        cache.clear();
    QTextLayout layout(QString(c), font, device);
    // Keeps the shaped data after endLayout, for glyphRuns to read.
    layout.setCacheEnabled(true);
    layout.beginLayout();
    const QTextLine line = layout.createLine();
    layout.endLayout();
    QList<QGlyphRun> runs = layout.glyphRuns();
    // The layout places glyphs from the top of the line; taking off the ascent moves the baseline
    // to y = 0. With an ascent of 12 a glyph at y = 12 ends at 0.
    const QPointF origin(line.isValid() ? line.x() : 0.0, line.isValid() ? line.ascent() : 0.0);
    for (QGlyphRun& run : runs) {
        QList<QPointF> positions = run.positions();
        for (QPointF& p : positions)
            p -= origin;
        run.setPositions(positions);
    }
    return *cache.insert(key, std::move(runs));
}

// On a PDF, the characters of a line drawn at the given advances as runs of
// placed glyphs, one text object for each run of one font, rather than a
// text object and graphics state for every character: the same glyphs at
// the same places as drawing each character on its own gives (which is what
// the other devices do). False, and nothing drawn, where that could differ:
// another device, decorations that a run draws whole, surrogate pairs.
bool drawPlacedGlyphs(QPainter& painter, const QString& text, const QVector<int32_t>& advances, double dx, double by,
                      double xScale)
{
    const QFont& font = painter.font();
    if (!PdfPages::paintsPdf(&painter) || font.underline() || font.strikeOut() || font.overline()
        || !(xScale > 0.0))
        return false;
    for (const QChar c : text)
        if (c.isSurrogate())
            return false;
    QList<QGlyphRun> runs;
    QList<quint32> indexes;
    QList<QPointF> positions;
    // Writes the collected glyphs into the last run, so it must be called before a new run is
    // appended and once more after the loop.
    const auto flush = [&] {
        if (indexes.isEmpty())
            return;
        runs.last().setGlyphIndexes(indexes);
        runs.last().setPositions(positions);
        indexes.clear();
        positions.clear();
    };
    // The painter's font is mostly the one of the line before.
    thread_local QFont lastFont;
    thread_local QString lastKey;
    // QFont::key() builds a string, so it is asked for only when the font differs from the last
    // one on this thread.
    if (lastKey.isEmpty() || !(font == lastFont)) {
        lastFont = font;
        lastKey = font.key();
    }
    const QString fontKey = lastKey;
    double pos = dx;
    for (qsizetype i = 0; i < text.size(); ++i) {
        for (const QGlyphRun& run : glyphsOfCharacter(font, fontKey, painter.device(), text[i])) {
            // A change of raw font, such as a fallback font for one character, starts a new run;
            // returning to the main font starts another.
            if (runs.isEmpty() || !(runs.last().rawFont() == run.rawFont())) {
                flush();
                QGlyphRun next;
                next.setRawFont(run.rawFont());
                runs.append(next);
            }
            const QList<quint32> glyphs = run.glyphIndexes();
            const QList<QPointF> places = run.positions();
            for (qsizetype g = 0; g < glyphs.size() && g < places.size(); ++g) {
                indexes.append(glyphs[g]);
                // Only the pen position is divided by xScale, as the painter's scale multiplies it
                // again: an advance of 30 at 1.5 is placed at 20 and drawn at 30. The offset
                // inside the glyph is meant to be stretched.
                positions.append(QPointF(pos / xScale + places[g].x(), places[g].y()));
            }
        }
        pos += i < advances.size() ? advances[i] : 0;
    }
    flush();
    painter.translate(0.0, by);
    painter.scale(xScale, 1.0);
    // Under Qt's own PDF writer this is null, and the runs go through the painter instead.
    PdfPages* pages = PdfPages::of(&painter);
    for (const QGlyphRun& run : runs)
        if (!run.glyphIndexes().isEmpty()) {
            if (pages)
                pages->drawGlyphRun(painter, QPointF(0.0, 0.0), run);
            else
                painter.drawGlyphRun(QPointF(0.0, 0.0), run);
        }
    return true;
}

// Whether a character takes its shape from the ones around it: a mark, a
// joiner, or a letter of a script whose letters join or reorder
// (Devanagari, Arabic, Thai, ...). Text holding one is shaped whole.
bool needsShaping(QChar c)
{
    // Marks have to be caught before the scripts: a combining accent such as U+0301 has the
    // inherited script, which the switch lets pass. So "e" plus U+0301 is shaped whole, while the
    // single character é is not.
    if (c.isMark() || c.unicode() == 0x200C || c.unicode() == 0x200D || c.isSurrogate())
        return true;
    switch (c.script()) {
    case QChar::Script_Common:
    case QChar::Script_Inherited:
    case QChar::Script_Latin:
    case QChar::Script_Greek:
    case QChar::Script_Cyrillic:
    case QChar::Script_Armenian:
    case QChar::Script_Georgian:
    case QChar::Script_Han:
    case QChar::Script_Hiragana:
    case QChar::Script_Katakana:
    case QChar::Script_Bopomofo:
    case QChar::Script_Hangul:
        return false;
    default:
        return true;
    }
}

bool needsShaping(const QString& text)
{
    return std::any_of(text.begin(), text.end(), [](QChar c) { return needsShaping(c); });
}

// Gives the start of the text relative to the reference point: for a width of 100, -50 centred,
// -100 right and 0 left. Centre is compared as a whole mask and first, so a value sharing a bit
// with right is not mistaken for it.
double alignX(int32_t align, double width)
{
    if ((align & taCenter) == taCenter)
        return -width / 2.0;
    if (align & taRight)
        return -width;
    return 0.0;
}

// Gives the baseline relative to the reference point, y growing downwards. With ascent 12 and
// descent 3 it is 0 for baseline, -3 for bottom and 12 for top alignment.
double baselineY(int32_t align, double ascent, double descent)
{
    if ((align & taBaseline) == taBaseline)
        return 0.0;
    if (align & taBottom)
        return -descent;
    return ascent;
}

} // namespace

// Saves the painter and leaves it saved: each caller must restore once. Afterwards the origin is
// the reference point with x running along the text, so `cell` is given in those turned
// coordinates.
void Surface::beginText(int32_t x, int32_t y, double angleDegrees, const QRectF& cell, bool paintBackground)
{
    m_painter->save();
    applyBackground();
    // The background is painted below as one box, so Qt must not also paint its own behind the
    // glyphs.
    m_painter->setBackgroundMode(Qt::TransparentMode);
    m_painter->translate(x, y);
    // Qt turns clockwise for positive angles, hence the sign.
    m_painter->rotate(-angleDegrees);
    if (m_bkMode == bkOpaque && paintBackground)
        m_painter->fillRect(cell, toQColor(m_bkColor));
}

// Uses only the stored font and spacing, so it needs no active painter. The height is a whole
// number already, as both its parts were rounded up.
Size Surface::textExtent(const QString& text) const
{
    const TextLayout l = layoutText(m_font, text, m_charExtra, m_justifyExtra, m_justifyBreaks);
    Size s;
    s.cx = static_cast<int32_t>(rt::roundHalfEven(l.advance * l.spec.xScale));
    s.cy = static_cast<int32_t>(l.ascent + l.descent);
    return s;
}

bool Surface::textOut(int32_t x, int32_t y, const QString& text)
{
    if (!isActive())
        return false;
    const TextLayout l = layoutText(m_font, text, m_charExtra, m_justifyExtra, m_justifyBreaks);
    const double width = l.advance * l.spec.xScale;
    const double dx = alignX(m_textAlign, width);
    const double by = baselineY(m_textAlign, l.ascent, l.descent);
    beginText(x, y, l.spec.angleDegrees, QRectF(dx, by - l.ascent, width, l.ascent + l.descent), !text.isEmpty());
    // The move comes before the scale, so dx, which is already in device pixels, is not stretched
    // again.
    m_painter->translate(dx, by);
    m_painter->scale(l.spec.xScale, 1.0);
    m_painter->setFont(l.spec.font);
    m_painter->setPen(toQColor(m_textColor));
    m_painter->drawText(QPointF(0, 0), text);
    m_painter->restore();
    return true;
}

// Each UTF-16 unit of the text takes the advance of the same index. Missing advances count as 0
// and surplus ones are ignored. The stored character extra and justification are left out, since
// the advances alone decide the places.
bool Surface::extTextOut(int32_t x, int32_t y, const QString& text, const QVector<int32_t>& advances)
{
    if (!isActive())
        return false;
    const TextLayout l = layoutText(m_font, text, 0, 0, 0, false);
    double width = 0.0;
    for (qsizetype i = 0; i < text.size(); ++i)
        width += i < advances.size() ? advances[i] : 0;
    const double dx = alignX(m_textAlign, width);
    const double by = baselineY(m_textAlign, l.ascent, l.descent);
    beginText(x, y, l.spec.angleDegrees, QRectF(dx, by - l.ascent, width, l.ascent + l.descent), !text.isEmpty());
    m_painter->setFont(l.spec.font);
    m_painter->setPen(toQColor(m_textColor));
    // Characters that shape each other are drawn as the whole text, its
    // shaped width brought to the sum of the advances, as the screen draws
    // them; one by one each would stand alone (a virama's dotted circle).
    if (needsShaping(text)) {
        const double shaped = QFontMetricsF(l.spec.font, m_painter->device()).horizontalAdvance(text);
        const double xScale = l.spec.xScale > 0.0 ? l.spec.xScale : 1.0;
        m_painter->translate(dx, by);
        // This scale replaces xScale rather than adding to it, because the shaped width was
        // measured unscaled: 80 shaped against advances of 100 gives 1.25. When either width is
        // not positive there is no ratio, and the font's scale is used.
        m_painter->scale(shaped > 0.0 && width > 0.0 ? width / shaped : xScale, 1.0);
        m_painter->drawText(QPointF(0, 0), text);
        m_painter->restore();
        return true;
    }
    if (drawPlacedGlyphs(*m_painter, text, advances, dx, by, l.spec.xScale)) {
        m_painter->restore();
        return true;
    }
    double pos = dx;
    for (qsizetype i = 0; i < text.size(); ++i) {
        // Each character gets its own save and restore, or the moves and scales would pile up
        // along the line.
        m_painter->save();
        m_painter->translate(pos, by);
        m_painter->scale(l.spec.xScale, 1.0);
        m_painter->drawText(QPointF(0, 0), QString(text[i]));
        m_painter->restore();
        pos += i < advances.size() ? advances[i] : 0;
    }
    m_painter->restore();
    return true;
}

// Gives the pixels that may be written, or nothing when the gradient must go through the painter.
// Callers check isActive() first, as the painter is used here unchecked.
std::optional<QRegion> Surface::directFillClip() const
{
    // Straight into the image when painting the mesh's opaque image would
    // just copy its pixels: a 32-bit image, no transform, full opacity and
    // a mode that lets an opaque source replace the destination.
    if (!m_image || !canFillDirectly(*m_image) || m_rop == r2NotXorPen)
        return std::nullopt;
    if (m_painter->combinedTransform().type() != QTransform::TxNone || m_painter->opacity() != 1.0)
        return std::nullopt;
    const auto mode = m_painter->compositionMode();
    if (mode != QPainter::CompositionMode_SourceOver && mode != QPainter::CompositionMode_Source)
        return std::nullopt;
    const QRegion whole(0, 0, m_width, m_height);
    // Without a transform the clip is in image pixels already. Cutting it to the image keeps the
    // direct fill from writing beyond its edges.
    return m_painter->hasClipping() ? m_painter->clipRegion().intersected(whole) : whole;
}

bool Surface::gradientFillTriangles(const TriVertex* vertices, size_t vertexCount,
                                    const GradientTriangle* triangles, size_t triangleCount)
{
    if (!isActive() || !vertices || !triangles || vertexCount == 0 || triangleCount == 0)
        return false;
    if (const auto clip = directFillClip()) {
        // Tells the painter that its image is about to be written behind its back; the matching
        // end call hands control back.
        m_painter->beginNativePainting();
        fillTrianglesDirectly(*m_image, *clip, vertices, vertexCount, triangles, triangleCount);
        m_painter->endNativePainting();
        return true;
    }
    const GradientImage g =
        rasteriseTriangles(vertices, vertexCount, triangles, triangleCount, QRect(0, 0, m_width, m_height));
    drawImage(g.topLeft.x(), g.topLeft.y(), g.image);
    return true;
}

bool Surface::gradientFillRects(const TriVertex* vertices, size_t vertexCount, const GradientRect* rects,
                                size_t rectCount, bool vertical)
{
    if (!isActive() || !vertices || !rects || vertexCount == 0 || rectCount == 0)
        return false;
    if (const auto clip = directFillClip()) {
        m_painter->beginNativePainting();
        fillRectsDirectly(*m_image, *clip, vertices, vertexCount, rects, rectCount, vertical);
        m_painter->endNativePainting();
        return true;
    }
    const GradientImage g =
        rasteriseRects(vertices, vertexCount, rects, rectCount, vertical, QRect(0, 0, m_width, m_height));
    drawImage(g.topLeft.x(), g.topLeft.y(), g.image);
    return true;
}

// No region means no clipping, while an empty region hides everything. The value is stored even on
// an inactive surface, and it replaces the former clip rather than narrowing it.
void Surface::selectClipRegion(const std::optional<QRegion>& region)
{
    m_clip = region;
    if (!isActive())
        return;
    if (m_clip)
        m_painter->setClipRegion(*m_clip);
    else
        m_painter->setClipping(false);
}

// Without a clip there is nothing to move, and the surface stays unclipped.
void Surface::offsetClipRegion(int32_t dx, int32_t dy)
{
    if (!m_clip)
        return;
    m_clip->translate(dx, dy);
    selectClipRegion(m_clip);
}

} // namespace gdi
