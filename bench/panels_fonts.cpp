// Opening a window with three font name boxes and a colour panel on a
// machine with 2,000 fonts, against the same window over a one-font list:
// the font list is shared and filled lazily, so the ratio stays near 1
// (at most 1.5). Both sides are this program's own window, so the ratio
// measures what 2,000 fonts add to its opening (the cost of the lazy list),
// not the opening itself: a slowness both sides share cancels out of it.
#include "benchAnchor.h"
#include "benchFonts.h"
#include "widgets/controls/jColorBoxes.h"
#include "widgets/controls/jColorPlane.h"
#include "widgets/controls/jFontName.h"
#include "widgets/controls/modFontNames.h"

#include <QApplication>
#include <QDialog>
#include <QVBoxLayout>
#include <cstdio>

namespace {

constexpr int kFonts = 2000;

void openWindow()
{
    QDialog dialog;
    auto* layout = new QVBoxLayout(&dialog);
    for (int i = 0; i < 3; ++i)
        layout->addWidget(new jFontName(&dialog));
    layout->addWidget(new jColorPlane(&dialog));
    layout->addWidget(new jColorBoxes(&dialog));
    dialog.show();
    QApplication::processEvents();
}

} // namespace

static void BM_OpenWindowWithThreeFontBoxes(benchmark::State& state)
{
    double ours = 0;
    double anchor = 0;
    int variant = 0;
    for (auto _ : state) {
        // A new list each round, as a restart on another machine would read.
        state.PauseTiming();
        modFontNames::setFontNamesForTesting(benchFonts::fontNames(1, ++variant));
        double start = benchAnchor::cpuNow();
        openWindow();
        anchor += benchAnchor::secondsSince(start);
        modFontNames::setFontNamesForTesting(benchFonts::fontNames(kFonts, variant));
        state.ResumeTiming();
        start = benchAnchor::cpuNow();
        openWindow();
        ours += benchAnchor::secondsSince(start);
    }
    benchAnchor::setRatio(state, "one_font", ours, anchor);
    benchAnchor::setTarget(state, "one_font", 1.3);
    benchAnchor::setSelfRelative(state, "one_font");
    std::printf("window with three font boxes over %d fonts: %.2f x the one-font window\n", kFonts,
                anchor > 0 ? ours / anchor : 0.0);
}
BENCHMARK(BM_OpenWindowWithThreeFontBoxes)->Unit(benchmark::kMillisecond)->Iterations(20);

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
