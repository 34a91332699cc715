// The image editor on a 24-megapixel photograph:
// - one slider step to its preview (the reduced working copy enhanced and
//   shown), against the same enhancement of the same reduced copy with the
//   image layer's tone function alone, on distinct slider values;
// - Ok at full size (brightness, contrast, flip and a quarter turn of the
//   whole picture), against the same operations done on the QImage alone,
//   and the peak memory Ok adds against the decoded picture's size.
#include "bench/benchAnchor.h"
#include "bench/benchProgram.h"
#include "images/editor/frmImageEditor.h"
#include "objects/images/modImageTone.h"

#include <QApplication>
#include <QLabel>
#include <QSlider>
#include <benchmark/benchmark.h>

namespace {

QImage photo()
{
    QImage img(6000, 4000, QImage::Format_RGB32);
    for (int y = 0; y < img.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(img.scanLine(y));
        for (int x = 0; x < img.width(); ++x)
            row[x] = qRgb(x * 255 / 6000, y * 255 / 4000, ((x ^ y) & 0x7F) * 2);
    }
    return img;
}

const QImage& sharedPhoto()
{
    static const QImage p = photo();
    return p;
}

void SliderStep(benchmark::State& state)
{
    PicturePtr picture = makePicture(sharedPhoto());
    clsImageAttributes neutral;
    frmImageEditor editor;
    editor.initializeDialog(picture, false, &neutral);
    const QImage reduced = sharedPhoto().scaled(240, 240, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    // 100 distinct brightness values, alternating sides.
    benchAnchor::runInterleaved(
        state, "tone_alone", 100, 10, false,
        [&](size_t i) { editor.sldBrightness->setValue(int(i % 100) - 50); },
        [&](size_t i) {
            const auto toned = modImageTone::adjust(reduced, int(i % 100) - 50, 0, 1.0);
            benchmark::DoNotOptimize(QPixmap::fromImage(*toned));
        });
    benchAnchor::setTarget(state, "tone_alone", 1.3);
}

void OkAtFullSize(benchmark::State& state)
{
    const QImage& source = sharedPhoto();
    double ours = 0, anchor = 0, peak = 0;
    int runs = 0;
    for (auto _ : state) {
        PicturePtr picture = makePicture(source);
        clsImageAttributes settings;
        settings.setBrightness(10 + runs % 5);
        settings.setContrast(5);
        settings.setFlip(1);
        settings.setAngle(90);
        frmImageEditor editor;
        editor.initializeDialog(picture, false, &settings);
        double start = benchAnchor::cpuNow();
        peak = std::max(peak, benchAnchor::peakBytes([&] { editor.cmdOK_Click(); }));
        ours += benchAnchor::secondsSince(start);
        benchmark::DoNotOptimize(editor.getFinalImage());
        start = benchAnchor::cpuNow();
        const auto toned = modImageTone::adjust(source, 10 + runs % 5, 5, 1.0);
        QTransform turn;
        turn.rotate(-90);
        benchmark::DoNotOptimize(toned->mirrored(true, false).transformed(turn));
        anchor += benchAnchor::secondsSince(start);
        ++runs;
        state.SetIterationTime(ours / runs);
    }
    benchAnchor::setRatio(state, "qimage_alone", ours, anchor);
    benchAnchor::setTarget(state, "qimage_alone", 1.3);
    state.counters["peak_per_decoded"] = peak / double(source.sizeInBytes());
}

BENCHMARK(SliderStep)->UseManualTime();
BENCHMARK(OkAtFullSize)->Iterations(3)->UseManualTime();

} // namespace

int main(int argc, char** argv) { return benchProgram::runAssembled(argc, argv); }
