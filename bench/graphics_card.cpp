// A card-sized surface (3.375 x 2.125 inches at 300 dpi) painted the way a
// card design draws: a gradient background in a rounded card outline and
// 100 shapes (rectangles, rounded rectangles, ellipses, pies and lines with
// solid and hatched fills), all through the drawing procedures in mils.
// Reports frames per second and the ratio to QPainter drawing the same
// content on the same surface directly, the two sides interleaved frame by
// frame in one run; fails where the two cards do not come out alike.
#include "bench/benchAnchor.h"
#include "bench/benchPicture.h"
#include "graphics/clsDrawTarget.h"
#include "graphics/clsStdPicture.h"
#include "graphics/modGraphics.h"
#include "graphics/modPictureBox.h"

#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>

namespace {

constexpr int32_t kCardWidthMils = 3375;
constexpr int32_t kCardHeightMils = 2125;
constexpr int kDpi = 300;

QImage cardImage()
{
    QImage img(kCardWidthMils * kDpi / 1000, kCardHeightMils * kDpi / 1000, QImage::Format_RGB32);
    const int dpm = static_cast<int>(kDpi / 0.0254 + 0.5);
    img.setDotsPerMeterX(dpm);
    img.setDotsPerMeterY(dpm);
    img.fill(Qt::white);
    return img;
}

void drawShapes(clsDrawTarget* target)
{
    for (int32_t i = 0; i < 100; ++i) {
        const int32_t x = (i * 123) % (kCardWidthMils - 400);
        const int32_t y = (i * 177) % (kCardHeightMils - 300);
        const int32_t fore = i * 0x020304;
        const int32_t fill = 0xFFFFFF - i * 0x010203;
        const int32_t fillStyle = i % 8;
        const int32_t width = (i % 4) * 10;
        switch (i % 5) {
        case 0:
            modGraphics::kvqRectangle(target, x, y, x + 400, y + 250, 0, width, fore, fillStyle, fill);
            break;
        case 1:
            modGraphics::kvqRoundRect(target, x, y, x + 400, y + 250, 0, width, fore, fillStyle, fill, 80, 80);
            break;
        case 2:
            modGraphics::kvqDrawEllipse(target, x, y, x + 400, y + 300, 0, width, fore, fillStyle, fill, 0, 360, 0);
            break;
        case 3:
            modGraphics::kvqDrawEllipse(target, x, y, x + 300, y + 300, i % 5, width, fore, 1, fill, 30, 250, 0);
            break;
        default:
            modGraphics::kvqDrawLine(target, x, y, x + 400, y + 250, 0, width, fore, 256);
            break;
        }
    }
}

// The same card drawn with QPainter alone, as a program that draws a card
// at 300 dpi draws it: a point in mils falls in a pixel, each shape is
// filled within its pixel edges and outlined along the middle of its edge
// pixels (pens of whole pixels, mitred, rounded at their ends; lines
// squared), and colours are as the drawing procedures take them
// (0xBBGGRR).
double px(int32_t mils) { return mils * kDpi / 1000.0; }

int pixelOf(int32_t mils) { return static_cast<int>(std::lround((mils + 0.5) * kDpi / 1000.0)); }

int penPixels(int32_t mils) { return std::max(1, static_cast<int>(std::lround(px(mils)))); }

QColor colourOf(int32_t c) { return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF); }

Qt::BrushStyle brushStyleOf(int32_t fillStyle)
{
    static const Qt::BrushStyle styles[] = {Qt::SolidPattern, Qt::NoBrush,      Qt::HorPattern,
                                            Qt::VerPattern,   Qt::FDiagPattern, Qt::BDiagPattern,
                                            Qt::CrossPattern, Qt::DiagCrossPattern};
    return styles[fillStyle & 7];
}

// The pixel edges of the box (x1, y1)-(x2, y2) in mils, and the rectangle
// through the middle of its edge pixels.
QRectF edgesOf(int32_t x1, int32_t y1, int32_t x2, int32_t y2)
{
    return QRectF(QPointF(pixelOf(x1), pixelOf(y1)), QPointF(pixelOf(x2), pixelOf(y2)));
}

QRectF outlineOf(const QRectF& edges) { return edges.adjusted(0.5, 0.5, -0.5, -0.5); }

void qpainterGradient(QPainter& p, int32_t type)
{
    const QRectF e = edgesOf(0, 0, kCardWidthMils - 1, kCardHeightMils - 1);
    // The card's outline, as its round-cornered region clips the fill.
    QPainterPath outline;
    outline.addRoundedRect(e, penPixels(125) / 2.0, penPixels(125) / 2.0);
    p.save();
    p.setClipPath(outline);
    benchPicture::fillGradientBox(p, int(e.left()), int(e.top()), int(e.right()), int(e.bottom()), colourOf(0xFFF0E0),
                                  colourOf(0x804000), type);
    p.restore();
}

void qpainterShapes(QPainter& p)
{
    for (int32_t i = 0; i < 100; ++i) {
        const int32_t x = (i * 123) % (kCardWidthMils - 400);
        const int32_t y = (i * 177) % (kCardHeightMils - 300);
        const QPen pen(colourOf(i * 0x020304), penPixels((i % 4) * 10), Qt::SolidLine, Qt::RoundCap, Qt::MiterJoin);
        const QBrush brush(colourOf(0xFFFFFF - i * 0x010203), brushStyleOf(i % 8));
        const auto shape = [&](const QRectF& edges, auto add) {
            QPainterPath fill, line;
            add(fill, edges);
            add(line, outlineOf(edges));
            if (brush.style() != Qt::NoBrush)
                p.fillPath(fill, brush);
            p.strokePath(line, pen);
        };
        switch (i % 5) {
        case 0: shape(edgesOf(x, y, x + 400, y + 250), [](QPainterPath& path, const QRectF& r) { path.addRect(r); }); break;
        case 1: {
            const double radius = penPixels(80) / 2.0;
            shape(edgesOf(x, y, x + 400, y + 250),
                  [radius](QPainterPath& path, const QRectF& r) { path.addRoundedRect(r, radius, radius); });
            break;
        }
        case 2:
            shape(edgesOf(x, y, x + 400, y + 300), [](QPainterPath& path, const QRectF& r) { path.addEllipse(r); });
            break;
        case 3: {
            // An open arc from 30 to 250 degrees in the dash-dot style, at
            // every width (the drawing procedures' pens are geometric).
            QPen dashed = pen;
            dashed.setStyle(Qt::DashDotLine);
            const QRectF r = outlineOf(edgesOf(x, y, x + 300, y + 300));
            QPainterPath arc;
            arc.arcMoveTo(r, 30);
            arc.arcTo(r, 30, 220);
            p.strokePath(arc, dashed);
            break;
        }
        default: {
            QPen line = pen;
            line.setCapStyle(Qt::SquareCap);
            QPainterPath path;
            path.moveTo(pixelOf(x) + 0.5, pixelOf(y) + 0.5);
            path.lineTo(pixelOf(x + 400) + 0.5, pixelOf(y + 250) + 0.5);
            p.strokePath(path, line);
            break;
        }
        }
    }
}

// Our drawing on the target (onto ours) against QPainter drawing the same
// card on an image like it, both in each iteration (the first swapped
// between iterations): in CPU time where all of it runs on this thread, by
// the wall clock where a photo is scaled (Qt scales a large image smoothly
// on its thread pool). Both are drawn once first onto white cards, and the
// benchmark fails unless they come out alike (mean_difference under 1,
// benchPicture.h, as the other picture benchmarks hold to; the pictures
// saved where QUILLORY_BENCH_PICTURES names).
template <class Ours, class Draw>
void againstQPainter(benchmark::State& state, const char* name, QImage& oursImage, Ours&& ours, Draw&& draw,
                     benchAnchor::Clock clock = benchAnchor::Clock::Cpu)
{
    QImage img = cardImage();
    const auto anchor = [&] {
        QPainter p(&img);
        draw(p);
    };
    oursImage.fill(Qt::white);
    ours();
    anchor();
    const double difference = benchPicture::meanDifference(oursImage, img);
    state.counters["mean_difference"] = difference;
    if (qEnvironmentVariableIsSet("QUILLORY_BENCH_PICTURES")) {
        const QString folder = qEnvironmentVariable("QUILLORY_BENCH_PICTURES") + u'/'
            + QLatin1String(name);
        oursImage.save(folder + QStringLiteral("_ours.png"));
        img.save(folder + QStringLiteral("_anchor.png"));
    }
    if (!benchAnchor::sameOutput(state, difference >= 0 && difference < 1.0, "the card and QPainter's card differ"))
        return;
    benchAnchor::runPaired(state, "qpainter", [&](size_t) { ours(); }, [&](size_t) { anchor(); }, clock);
    benchAnchor::setTarget(state, "qpainter", 1.3);
    state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

} // namespace

static void BM_CardGradientAndShapes(benchmark::State& state)
{
    const auto type = static_cast<int32_t>(state.range(0));
    QImage img = cardImage();
    clsDrawTarget target(&img);
    againstQPainter(
        state, "gradient_and_shapes", img,
        [&] {
            modGraphics::kvqDrawGradientRect(&target, 0, 0, kCardWidthMils - 1, kCardHeightMils - 1, 0xFFF0E0,
                                             0x804000, type, 125, 125);
            drawShapes(&target);
        },
        [&](QPainter& p) {
            qpainterGradient(p, type);
            qpainterShapes(p);
        });
}
// range(0): gradient type (1 vertical, 2 centred horizontal bands, 4 radial).
BENCHMARK(BM_CardGradientAndShapes)->Arg(1)->Arg(2)->Arg(4)->Unit(benchmark::kMillisecond)->UseManualTime();

static void BM_CardShapesOnly(benchmark::State& state)
{
    QImage img = cardImage();
    clsDrawTarget target(&img);
    againstQPainter(state, "shapes", img, [&] { drawShapes(&target); }, [](QPainter& p) { qpainterShapes(p); });
}
BENCHMARK(BM_CardShapesOnly)->Unit(benchmark::kMillisecond)->UseManualTime();

// The whole card of a badge: a 12-megapixel photo scaled into its box, the
// gradient background and the 100 shapes, one frame per iteration.
static void BM_CardPhotoGradientAndShapes(benchmark::State& state)
{
    QImage photo(4000, 3000, QImage::Format_RGB32);
    for (int y = 0; y < photo.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(photo.scanLine(y));
        for (int x = 0; x < photo.width(); ++x)
            row[x] = qRgb(x * 255 / 4000, y * 255 / 3000, ((x ^ y) & 0x3F) * 4);
    }
    const PicturePtr picture = makePicture(photo, 300.0, 300.0);
    QImage img = cardImage();
    clsDrawTarget target(&img);
    againstQPainter(
        state, "photo_gradient_and_shapes", img,
        [&] {
            modGraphics::kvqDrawGradientRect(&target, 0, 0, kCardWidthMils - 1, kCardHeightMils - 1, 0xFFF0E0,
                                             0x804000, 4, 125, 125);
            modPictureBox::paintMaintainingAspectRatio(&target, picture, 125, 125, 1500, 1875);
            drawShapes(&target);
        },
        [&](QPainter& p) {
            qpainterGradient(p, 4);
            // 4000 x 3000 at 300 dpi kept in proportion in (125, 125)-(1625,
            // 2000) mils: 1500 mils wide, 1125 high, centred vertically.
            // Smoothly, as a picture object scales its photo.
            p.setRenderHint(QPainter::SmoothPixmapTransform);
            p.drawImage(QRectF(px(125), px(125) + px(375), px(1500), px(1125)), photo);
            qpainterShapes(p);
        },
        benchAnchor::Clock::Wall);
}
BENCHMARK(BM_CardPhotoGradientAndShapes)->Unit(benchmark::kMillisecond)->UseManualTime();
