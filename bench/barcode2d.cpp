// Encodes per second of a 100-character PDF417 and Data Matrix symbol, side
// by side with the zint library encoding the same inputs in the same run:
// the counter x_zint is our time per encode over zint's (target: at most 1,
// that is at least zint's rate). Encoding is data to the symbol's modules.
#include "barcode/twod/modBarcode2dDataMatrix.h"
#include "barcode/twod/modBarcode2dPdf417.h"
#include "bench/benchAnchor.h"

#include <QString>
#include <benchmark/benchmark.h>
#include <zint.h>

#include <string>
#include <vector>

namespace {

// 100 characters of mixed text, digits and punctuation.
const std::string& input()
{
    static const std::string text = [] {
        std::string t = "Quillory Visitor 2024-06-01 Badge 0042, Hall B; host: A. Lovelace #7731 ";
        while (t.size() < 100)
            t += "0123456789";
        return t.substr(0, 100);
    }();
    return text;
}

void zintEncode(int symbology)
{
    zint_symbol* symbol = ZBarcode_Create();
    symbol->symbology = symbology;
    const std::string& data = input();
    benchmark::DoNotOptimize(
        ZBarcode_Encode(symbol, reinterpret_cast<const unsigned char*>(data.data()), static_cast<int>(data.size())));
    ZBarcode_Delete(symbol);
}

void Pdf417Encode(benchmark::State& state)
{
    const QString data = QString::fromLatin1(input().c_str());
    const double anchor = benchAnchor::meanSeconds([] { zintEncode(BARCODE_PDF417); });
    benchAnchor::LoopTimer timer;
    for (auto _ : state) {
        modBarcode2dPdf417::Symbol symbol;
        QString message;
        benchmark::DoNotOptimize(modBarcode2dPdf417::encode(data, modBarcode2dPdf417::Request{}, symbol, message));
        // The codewords' 17-module patterns in their rows' clusters, as zint
        // ends with the symbol's modules.
        std::vector<uint32_t> patterns;
        patterns.reserve(symbol.codewords.size());
        const size_t perRow = static_cast<size_t>(symbol.columns) + 2;
        for (size_t i = 0; i < symbol.codewords.size(); ++i)
            patterns.push_back(modBarcode2dPdf417::getPattern(static_cast<int32_t>(i / perRow % 3), symbol.codewords[i]));
        benchmark::DoNotOptimize(patterns.data());
    }
    state.SetItemsProcessed(state.iterations());
    benchAnchor::setRatio(state, "zint", timer.perIteration(state), anchor);
}

void DataMatrixEncode(benchmark::State& state)
{
    const QString data = QString::fromLatin1(input().c_str());
    const double anchor = benchAnchor::meanSeconds([] { zintEncode(BARCODE_DATAMATRIX); });
    benchAnchor::LoopTimer timer;
    for (auto _ : state) {
        std::vector<uint8_t> modules;
        modBarcode2dDataMatrix::SymbolSize size;
        QString message;
        benchmark::DoNotOptimize(modBarcode2dDataMatrix::encode(data, 0, modules, size, message));
    }
    state.SetItemsProcessed(state.iterations());
    benchAnchor::setRatio(state, "zint", timer.perIteration(state), anchor);
}

} // namespace

BENCHMARK(Pdf417Encode);
BENCHMARK(DataMatrixEncode);
