// A card-sized surface (3.375 x 2.125 inches at 300 dpi) painted with a
// 12-megapixel photograph scaled into a box keeping its aspect ratio, as an
// image object draws it on a card print.
#include "graphics/clsDrawTarget.h"
#include "graphics/clsStdPicture.h"
#include "graphics/modPictureBox.h"

#include <QImage>
#include <benchmark/benchmark.h>

namespace {

constexpr int32_t kCardWidthMils = 3375;
constexpr int32_t kCardHeightMils = 2125;

// 4000 x 3000 pixels of smooth colour ramps with fine detail.
PicturePtr photo()
{
    QImage img(4000, 3000, QImage::Format_RGB32);
    for (int y = 0; y < img.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(img.scanLine(y));
        for (int x = 0; x < img.width(); ++x)
            row[x] = qRgb(x * 255 / 4000, y * 255 / 3000, ((x ^ y) & 0x3F) * 4);
    }
    return makePicture(img, 300.0, 300.0);
}

} // namespace

static void BM_CardPhoto(benchmark::State& state)
{
    const PicturePtr picture = photo();
    QImage card(kCardWidthMils * 300 / 1000, kCardHeightMils * 300 / 1000, QImage::Format_RGB32);
    card.setDotsPerMeterX(11811);
    card.setDotsPerMeterY(11811);
    card.fill(Qt::white);
    clsDrawTarget target(&card);
    for (auto _ : state)
        modPictureBox::paintMaintainingAspectRatio(&target, picture, 125, 125, 1500, 1875);
    state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_CardPhoto)->Unit(benchmark::kMillisecond);
