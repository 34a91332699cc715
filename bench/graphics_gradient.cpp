// Gradient fills of a card-sized surface (3.375 x 2.125 inches) at the
// resolutions of the screen, a card printer and a PDF page, and a card
// frame of a gradient background with 100 outlined and filled shapes. The
// fills print their ratio to QPainter filling the same rectangle with the
// same gradient, and fail where the two do not come out alike.
#include "bench/benchAnchor.h"
#include "bench/benchPicture.h"
#include "graphics/clsDrawTarget.h"
#include "graphics/modColorGraphics.h"
#include "platform/gdi/gdiSurface.h"

#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <benchmark/benchmark.h>

#include <cmath>

namespace {

constexpr int32_t kCardWidthMils = 3375;
constexpr int32_t kCardHeightMils = 2125;

QImage cardImage(int dpi)
{
    QImage img(kCardWidthMils * dpi / 1000, kCardHeightMils * dpi / 1000, QImage::Format_RGB32);
    const int dpm = static_cast<int>(dpi / 0.0254 + 0.5);
    img.setDotsPerMeterX(dpm);
    img.setDotsPerMeterY(dpm);
    img.fill(Qt::white);
    return img;
}

// QPainter's fill of the card with the gradient the drawing procedures
// give the type, over the pixels they fill: a point in mils falls in a
// pixel (0 left to right, 2 out from the vertical centre line, 4 out from
// the centre).
int pixelOf(int32_t mils, int dpi) { return static_cast<int>(std::lround((mils + 0.5) * dpi / 1000.0)); }

void qpainterGradient(QImage& img, int dpi, int type)
{
    QPainter p(&img);
    benchPicture::fillGradientBox(p, pixelOf(0, dpi), pixelOf(0, dpi), pixelOf(kCardWidthMils - 1, dpi),
                                  pixelOf(kCardHeightMils - 1, dpi), QColor(0xFF, 0, 0), QColor(0, 0x80, 0xFF), type);
}

} // namespace

// range(0): dots per inch; range(1): gradient type. Both sides fill the
// card once first, and the benchmark fails unless the two come out alike
// (mean_difference under 1, benchPicture.h).
static void BM_CardGradient(benchmark::State& state)
{
    const int dpi = static_cast<int>(state.range(0));
    QImage img = cardImage(dpi);
    clsDrawTarget target(&img);
    const auto type = static_cast<int32_t>(state.range(1));
    // The anchor fills an image of its own, alike, with QPainter's gradient;
    // both sides in each iteration, the first swapped between iterations.
    QImage plain = cardImage(dpi);
    const auto ours = [&] {
        modColorGraphics::drawGradient(&target, 0, 0, kCardWidthMils - 1, kCardHeightMils - 1, 0x0000FF, 0xFF8000,
                                       type);
    };
    ours();
    qpainterGradient(plain, dpi, type);
    const double difference = benchPicture::meanDifference(img, plain);
    state.counters["mean_difference"] = difference;
    if (qEnvironmentVariableIsSet("QUILLORY_BENCH_PICTURES")) {
        const QString name = QStringLiteral("/gradient_%1_%2").arg(dpi).arg(type);
        img.save(qEnvironmentVariable("QUILLORY_BENCH_PICTURES") + name + QStringLiteral("_ours.png"));
        plain.save(qEnvironmentVariable("QUILLORY_BENCH_PICTURES") + name + QStringLiteral("_anchor.png"));
    }
    if (!benchAnchor::sameOutput(state, difference >= 0 && difference < 1.0,
                                 "the gradient and QPainter's gradient differ"))
        return;
    benchAnchor::runPaired(
        state, "qpainter", [&](size_t) { ours(); }, [&](size_t) { qpainterGradient(plain, dpi, type); });
    benchAnchor::setTarget(state, "qpainter", 1.3);
    state.SetItemsProcessed(state.iterations() * img.width() * img.height());
    state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_CardGradient)
    ->ArgsProduct({{96, 300, 600}, {0, 2, 4}})
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime();

namespace {

// The card frame's shapes: position, pen, brush and kind of shape i, in
// pixels, for frame k (each frame's shapes lie elsewhere).
struct Shape {
    int x, y, penWidth;
    gdi::ColorRef pen, fill;
    bool hatched, ellipse;
    int hatch;
};

Shape shapeOf(const QImage& img, int i, int k)
{
    return {(i * 37 + k * 11) % (img.width() - 60), (i * 53 + k * 7) % (img.height() - 40), 1 + i % 4,
            static_cast<gdi::ColorRef>(i * 0x020304), static_cast<gdi::ColorRef>(0xFFFFFF - i * 0x010203), i % 3 == 0,
            i % 2 == 1, i % 6};
}

QColor colourOfRef(gdi::ColorRef c) { return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF); }

void frameOurs(clsDrawTarget& target, const QImage& img, int k)
{
    gdi::Surface* dc = target.hdc();
    modColorGraphics::drawGradient(&target, 0, 0, kCardWidthMils - 1, kCardHeightMils - 1, 0xFFFFFF, 0x804000, 1);
    for (int i = 0; i < 100; ++i) {
        const Shape s = shapeOf(img, i, k);
        dc->selectPen({gdi::psSolid, s.penWidth, s.pen, gdi::capRound});
        dc->selectBrush({s.hatched ? gdi::Brush::Hatched : gdi::Brush::Solid, s.fill, s.hatch});
        if (s.ellipse)
            dc->ellipse(s.x, s.y, s.x + 60, s.y + 40);
        else
            dc->roundRect(s.x, s.y, s.x + 60, s.y + 40, 12, 12);
    }
}

// The same frame by QPainter alone: its top-to-bottom gradient of the same
// colours, each shape filled within its edges and outlined half a pixel in,
// a hatched fill's lines alone over what lies below.
void framePlain(QImage& img, int k)
{
    QPainter p(&img);
    QLinearGradient g(0, 0, 0, img.height());
    g.setColorAt(0, colourOfRef(0xFFFFFF));
    g.setColorAt(1, colourOfRef(0x804000));
    p.fillRect(img.rect(), g);
    static const Qt::BrushStyle hatches[] = {Qt::HorPattern,   Qt::VerPattern,   Qt::FDiagPattern,
                                             Qt::BDiagPattern, Qt::CrossPattern, Qt::DiagCrossPattern};
    for (int i = 0; i < 100; ++i) {
        const Shape s = shapeOf(img, i, k);
        const QRectF edges(s.x, s.y, 60, 40), outline(s.x + 0.5, s.y + 0.5, 59, 39);
        QPainterPath fill, line;
        if (s.ellipse) {
            fill.addEllipse(edges);
            line.addEllipse(outline);
        } else {
            fill.addRoundedRect(edges, 6, 6);
            line.addRoundedRect(outline, 6, 6);
        }
        p.fillPath(fill, QBrush(colourOfRef(s.fill), s.hatched ? hatches[s.hatch] : Qt::SolidPattern));
        p.strokePath(line, QPen(colourOfRef(s.pen), s.penWidth, Qt::SolidLine, Qt::RoundCap));
    }
}

} // namespace

// A card frame: a gradient background and 100 outlined shapes, filled solid
// or hatched, through the drawing surface, 16 frames each with its shapes
// elsewhere; against QPainter drawing the same frame on a card like it.
// Both must come out alike, or the benchmark fails. Target: 1.3x.
static void BM_CardFrameWithShapes(benchmark::State& state)
{
    QImage img = cardImage(300), plain = cardImage(300);
    clsDrawTarget target(&img);
    frameOurs(target, img, 0);
    framePlain(plain, 0);
    const double difference = benchPicture::meanDifference(img, plain);
    state.counters["mean_difference"] = difference;
    if (qEnvironmentVariableIsSet("QUILLORY_BENCH_PICTURES")) {
        img.save(qEnvironmentVariable("QUILLORY_BENCH_PICTURES") + QStringLiteral("/frame_ours.png"));
        plain.save(qEnvironmentVariable("QUILLORY_BENCH_PICTURES") + QStringLiteral("/frame_anchor.png"));
    }
    if (!benchAnchor::sameOutput(state, difference >= 0 && difference < 1.0, "the frame and QPainter's frame differ"))
        return;
    benchAnchor::runInterleaved(
        state, "qpainter", 16, 1, false, [&](size_t i) { frameOurs(target, img, int(i)); },
        [&](size_t i) { framePlain(plain, int(i)); });
    benchAnchor::setTarget(state, "qpainter", 1.3);
    state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_CardFrameWithShapes)->Unit(benchmark::kMillisecond)->UseManualTime();
