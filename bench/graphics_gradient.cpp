// Gradient fills of a card-sized surface (3.375 x 2.125 inches) at the
// resolutions of the screen, a card printer and a PDF page, and a card
// frame of a gradient background with 100 outlined and filled shapes. The
// fills print their ratio to QPainter filling the same rectangle with its
// own gradient of the same colours.
#include "bench/benchAnchor.h"
#include "graphics/clsDrawTarget.h"
#include "graphics/modColorGraphics.h"
#include "platform/gdi/gdiSurface.h"

#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>
#include <benchmark/benchmark.h>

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

// QPainter's nearest gradient to each type: 0 left to right, 2 out from the
// vertical centre line, 4 out from the centre.
QBrush qpainterBrush(const QRectF& r, int type)
{
    const QColor c1(0xFF, 0, 0), c2(0, 0x80, 0xFF);
    QBrush brush;
    if (type == 4) {
        QRadialGradient g(r.center(), r.width() / 2);
        g.setColorAt(0, c2);
        g.setColorAt(1, c1);
        brush = QBrush(g);
    } else {
        QLinearGradient g(0, 0, r.width(), 0);
        g.setColorAt(0, c1);
        if (type == 2)
            g.setColorAt(0.5, c2);
        g.setColorAt(1, type == 2 ? c1 : c2);
        brush = QBrush(g);
    }
    return brush;
}

} // namespace

// range(0): dots per inch; range(1): gradient type.
static void BM_CardGradient(benchmark::State& state)
{
    QImage img = cardImage(static_cast<int>(state.range(0)));
    clsDrawTarget target(&img);
    const auto type = static_cast<int32_t>(state.range(1));
    // The anchor fills an image of its own, alike, with QPainter's gradient;
    // both sides in each iteration, the first swapped between iterations.
    QImage plain = cardImage(static_cast<int>(state.range(0)));
    const QBrush brush = qpainterBrush(plain.rect(), type);
    benchAnchor::runPaired(
        state, "qpainter",
        [&](size_t) {
            modColorGraphics::drawGradient(&target, 0, 0, kCardWidthMils - 1, kCardHeightMils - 1, 0x0000FF, 0xFF8000,
                                           type);
        },
        [&](size_t) {
            QPainter p(&plain);
            p.fillRect(plain.rect(), brush);
        });
    state.SetItemsProcessed(state.iterations() * img.width() * img.height());
    state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_CardGradient)
    ->ArgsProduct({{96, 300, 600}, {0, 2, 4}})
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime();

static void BM_CardFrameWithShapes(benchmark::State& state)
{
    QImage img = cardImage(300);
    clsDrawTarget target(&img);
    gdi::Surface* dc = target.hdc();
    for (auto _ : state) {
        modColorGraphics::drawGradient(&target, 0, 0, kCardWidthMils - 1, kCardHeightMils - 1, 0xFFFFFF, 0x804000, 1);
        for (int i = 0; i < 100; ++i) {
            const int x = (i * 37) % (img.width() - 60);
            const int y = (i * 53) % (img.height() - 40);
            dc->selectPen({gdi::psSolid, 1 + i % 4, static_cast<gdi::ColorRef>(i * 0x020304), gdi::capRound});
            dc->selectBrush({i % 3 == 0 ? gdi::Brush::Hatched : gdi::Brush::Solid,
                             static_cast<gdi::ColorRef>(0xFFFFFF - i * 0x010203), i % 6});
            if (i % 2)
                dc->ellipse(x, y, x + 60, y + 40);
            else
                dc->roundRect(x, y, x + 60, y + 40, 12, 12);
        }
    }
    state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_CardFrameWithShapes)->Unit(benchmark::kMillisecond);
