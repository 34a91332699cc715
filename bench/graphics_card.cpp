// A card-sized surface (3.375 x 2.125 inches at 300 dpi) painted the way a
// card design draws: a gradient background in a rounded card outline and
// 100 shapes (rectangles, rounded rectangles, ellipses, pies and lines with
// solid and hatched fills), all through the drawing procedures in mils.
// Reports frames per second.
#include "graphics/clsDrawTarget.h"
#include "graphics/clsStdPicture.h"
#include "graphics/modGraphics.h"
#include "graphics/modPictureBox.h"

#include <QImage>
#include <benchmark/benchmark.h>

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

} // namespace

static void BM_CardGradientAndShapes(benchmark::State& state)
{
    QImage img = cardImage();
    clsDrawTarget target(&img);
    for (auto _ : state) {
        modGraphics::kvqDrawGradientRect(&target, 0, 0, kCardWidthMils - 1, kCardHeightMils - 1, 0xFFF0E0, 0x804000,
                                         static_cast<int32_t>(state.range(0)), 125, 125);
        drawShapes(&target);
    }
    state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
// range(0): gradient type (1 vertical, 2 centred horizontal bands, 4 radial).
BENCHMARK(BM_CardGradientAndShapes)->Arg(1)->Arg(2)->Arg(4)->Unit(benchmark::kMillisecond);

static void BM_CardShapesOnly(benchmark::State& state)
{
    QImage img = cardImage();
    clsDrawTarget target(&img);
    for (auto _ : state)
        drawShapes(&target);
    state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_CardShapesOnly)->Unit(benchmark::kMillisecond);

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
    for (auto _ : state) {
        modGraphics::kvqDrawGradientRect(&target, 0, 0, kCardWidthMils - 1, kCardHeightMils - 1, 0xFFF0E0, 0x804000,
                                         4, 125, 125);
        modPictureBox::paintMaintainingAspectRatio(&target, picture, 125, 125, 1500, 1875);
        drawShapes(&target);
    }
    state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_CardPhotoGradientAndShapes)->Unit(benchmark::kMillisecond);
