// A card-sized surface (3.375 x 2.125 inches at 300 dpi) painted with a
// 12-megapixel photograph scaled into a box keeping its aspect ratio, as an
// image object draws it on a card print: three photos of their own, in
// turns. Anchor: QPainter drawing the same photo, smoothly scaled, into
// the same box of a card like it (4000 x 3000 at 300 dpi kept in
// proportion in (125, 125)-(1625, 2000) mils: 1500 mils wide, 1125 high,
// centred vertically). Both cards must come out alike (benchPicture.h), or
// the benchmark fails. Both sides are timed by the wall clock: Qt scales a
// photo this large smoothly on its thread pool, whose time the calling
// thread's clock does not see and the process's clock adds up across the
// cores. Target: 1.3x.
#include "bench/benchAnchor.h"
#include "bench/benchPicture.h"
#include "graphics/clsDrawTarget.h"
#include "graphics/clsStdPicture.h"
#include "graphics/modPictureBox.h"

#include <QImage>
#include <QPainter>
#include <benchmark/benchmark.h>

#include <cstdio>

#include <vector>

namespace {

constexpr int32_t kCardWidthMils = 3375;
constexpr int32_t kCardHeightMils = 2125;
constexpr size_t kPhotos = 3;

// 4000 x 3000 pixels of smooth colour ramps with fine detail, each photo's
// its own.
QImage photo(int k)
{
    QImage img(4000, 3000, QImage::Format_RGB32);
    for (int y = 0; y < img.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(img.scanLine(y));
        for (int x = 0; x < img.width(); ++x)
            row[x] = qRgb((x + 331 * k) * 255 / 4000 % 256, y * 255 / 3000, (((x + k) ^ y) & 0x3F) * 4);
    }
    return img;
}

QImage card()
{
    QImage img(kCardWidthMils * 300 / 1000, kCardHeightMils * 300 / 1000, QImage::Format_RGB32);
    img.setDotsPerMeterX(11811);
    img.setDotsPerMeterY(11811);
    img.fill(Qt::white);
    return img;
}

double px(int32_t mils) { return mils * 300 / 1000.0; }

void drawPlain(QImage& on, const QImage& photo)
{
    QPainter p(&on);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.drawImage(QRectF(px(125), px(125) + px(375), px(1500), px(1125)), photo);
}

} // namespace

static void BM_CardPhoto(benchmark::State& state)
{
    std::vector<QImage> photos;
    std::vector<PicturePtr> pictures;
    for (size_t k = 0; k < kPhotos; ++k) {
        photos.push_back(photo(int(k)));
        pictures.push_back(makePicture(photos.back(), 300.0, 300.0));
    }
    QImage ours = card(), plain = card();
    clsDrawTarget target(&ours);
    modPictureBox::paintMaintainingAspectRatio(&target, pictures[0], 125, 125, 1500, 1875);
    drawPlain(plain, photos[0]);
    const double difference = benchPicture::meanDifference(ours, plain);
    state.counters["mean_difference"] = difference;
    if (qEnvironmentVariableIsSet("QUILLORY_BENCH_PICTURES")) {
        ours.save(qEnvironmentVariable("QUILLORY_BENCH_PICTURES") + QStringLiteral("/card_ours.png"));
        plain.save(qEnvironmentVariable("QUILLORY_BENCH_PICTURES") + QStringLiteral("/card_anchor.png"));
    }
    if (!benchAnchor::sameOutput(state, difference >= 0 && difference < 1.0,
                                 "the card and QPainter's card differ"))
        return;
    benchAnchor::runInterleaved(
        state, "qpainter", kPhotos, 1, false,
        [&](size_t i) { modPictureBox::paintMaintainingAspectRatio(&target, pictures[i], 125, 125, 1500, 1875); },
        [&](size_t i) { drawPlain(plain, photos[i]); }, benchAnchor::Clock::Wall);
    benchAnchor::setTarget(state, "qpainter", 1.3);
}
BENCHMARK(BM_CardPhoto)->Unit(benchmark::kMillisecond)->UseManualTime();
