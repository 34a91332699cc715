// Opening the barcode dialog on a barcode object (its font lists over
// 2,000 fonts, the symbology tables, every tab filled and the preview
// drawn) against constructing the same dialog's widgets with no data over
// a one-font list, the two in turn: at most 1.3. Both sides are this
// program's own dialog, so the ratio measures what the font lists, the
// tables and the preview add to the dialog's construction, not the
// construction itself: a slowness both sides share cancels out of it.
#include "benchAnchor.h"
#include "benchFonts.h"
#include "benchProgram.h"
#include "barcode/encoders/modBarcode.h"
#include "designer/dialogs/frmBarcode.h"
#include "document/clsObject.h"
#include "widgets/controls/modFontNames.h"

#include <QApplication>
#include <cstdio>

namespace {

constexpr int kFonts = 2000;

void openEmpty()
{
    frmBarcode dialog;
    dialog.show();
    QApplication::processEvents();
}

void openOn(clsObject& barcode)
{
    frmBarcode dialog;
    dialog.setOriginalObject(&barcode);
    dialog.show();
    QApplication::processEvents();
}

} // namespace

static void BM_OpenBarcodeDialogOnABarcode(benchmark::State& state)
{
    double ours = 0;
    double anchor = 0;
    int variant = 0;
    clsObject barcode;
    barcode.setObjectData(infDesignObject::otBarcode, nullptr);
    barcode.reshape(0, 0, 2500, 900);
    const auto anchorSide = [&] {
        modFontNames::setFontNamesForTesting(benchFonts::fontNames(1, variant));
        const double start = benchAnchor::cpuNow();
        openEmpty();
        anchor += benchAnchor::secondsSince(start);
    };
    const auto oursSide = [&] {
        modFontNames::setFontNamesForTesting(benchFonts::fontNames(kFonts, variant));
        state.ResumeTiming();
        const double start = benchAnchor::cpuNow();
        openOn(barcode);
        ours += benchAnchor::secondsSince(start);
        state.PauseTiming();
    };
    for (auto _ : state) {
        // A new list each round, as a restart on another machine would
        // read; the side that opens first swapped from round to round, so
        // neither always finds what the other left.
        state.PauseTiming();
        ++variant;
        if (variant % 2) {
            anchorSide();
            oursSide();
        } else {
            oursSide();
            anchorSide();
        }
        state.ResumeTiming();
    }
    benchAnchor::setRatio(state, "empty_dialog", ours, anchor);
    benchAnchor::setTarget(state, "empty_dialog", 1.3);
    benchAnchor::setSelfRelative(state, "empty_dialog");
    std::printf("barcode dialog on a barcode over %d fonts: %.2f x the empty dialog\n", kFonts,
                anchor > 0 ? ours / anchor : 0.0);
}
BENCHMARK(BM_OpenBarcodeDialogOnABarcode)->Unit(benchmark::kMillisecond)->Iterations(20);

int main(int argc, char** argv)
{
    return benchProgram::runAssembled(argc, argv, [] { modBarcode::initializeBarcodeTables(); });
}
