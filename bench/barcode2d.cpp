// PDF417 and Data Matrix against the zint library, side by side in one run
// on the same 4,096 distinct inputs (40 to 120 characters of mixed text,
// digits and punctuation): encoding (data to the symbol's modules) and
// drawing (encode plus raster). The two sides alternate in batches of 32
// inputs (benchAnchor::Interleaved); the counter x_zint is our time over
// zint's (at most 1: at least zint's rate; the drawing's target is at most
// 2). "First" runs go once over inputs never seen before in the process.
//
// Both sides make the same symbol: zint is given, for each input, the
// error-correction level and data columns our PDF417 chose and the size
// our Data Matrix chose. The encodations may still differ (zint's
// compaction can need fewer rows; the rows of both are printed). Drawing
// makes a raster with the same module size in dots and a two-module quiet
// zone on both sides:
// - ours: the 2D barcode object's own drawing (clsBarcode2d::draw, as a
//   label drawing does) into a 300 dpi RGB32 picture: it sizes the box for
//   the symbol, paints its back colour and draws the modules. PDF417 at
//   20 mils a module (6 dots) and rows of 3 modules, Data Matrix at its
//   default 30 mils (9 dots). Each input is drawn as a print job draws a
//   record's card: through a new drawing target on the picture (a new
//   painter, no pen or brush chosen yet), ended after the drawing, so no
//   state of the drawing before serves the next.
// - zint: ZBarcode_Encode_and_Buffer at scale 3 (PDF417, rows of 3 modules
//   by default) and 4.5 (Data Matrix), with a two-module whitespace; zint
//   makes, clears and fills its own pixel buffer.
#include "barcode/twod/clsBarcode2d.h"
#include "barcode/twod/modBarcode2dDataMatrix.h"
#include "barcode/twod/modBarcode2dPdf417.h"
#include "bench/benchAnchor.h"
#include "graphics/clsDrawContext.h"
#include "graphics/clsDrawDevice.h"
#include "graphics/clsDrawTarget.h"

#include <QGuiApplication>
#include <benchmark/benchmark.h>
#include <zint.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr size_t kInputs = 4096;
constexpr size_t kBatch = 32;
constexpr int kDpi = 300;
constexpr int kPdfModuleMils = 20;

enum class Kind { Pdf417, DataMatrix };

std::vector<std::string> makeInputs(uint32_t seed)
{
    static const char kChars[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789 ,.;:-/#()";
    uint32_t v = 2463534242u ^ (seed * 2654435761u);
    auto next = [&] {
        v ^= v << 13, v ^= v >> 17, v ^= v << 5;
        return v;
    };
    std::vector<std::string> inputs;
    for (size_t i = 0; i < kInputs; ++i) {
        std::string s;
        const size_t n = 40 + next() % 81;
        // Runs of digits among the text, as badge data holds them.
        while (s.size() < n) {
            if (next() % 4 == 0)
                for (int k = 4 + static_cast<int>(next() % 10); k > 0 && s.size() < n; --k)
                    s += static_cast<char>('0' + next() % 10);
            else
                s += kChars[next() % (sizeof(kChars) - 1)];
        }
        inputs.push_back(s);
    }
    return inputs;
}

// What zint is told so it makes our symbol: PDF417's level and columns,
// Data Matrix's size (zint counts the sizes from 1 in the same order).
struct ZintOptions {
    int option1 = -1;
    int option2 = 0;
    int rows = 0; // our rows, for the printed comparison
};

std::vector<ZintOptions> zintOptions(Kind kind, const std::vector<std::string>& inputs)
{
    std::vector<ZintOptions> options;
    for (const std::string& data : inputs) {
        const QString text = QString::fromLatin1(data.c_str());
        QString message;
        ZintOptions o;
        if (kind == Kind::Pdf417) {
            modBarcode2dPdf417::Symbol symbol;
            modBarcode2dPdf417::encode(text, modBarcode2dPdf417::Request{}, symbol, message);
            o = {symbol.eccLevel, symbol.columns, symbol.rows};
        } else {
            std::vector<uint8_t> modules;
            modBarcode2dDataMatrix::SymbolSize size;
            modBarcode2dDataMatrix::encode(text, 0, modules, size, message);
            o = {-1, size.sizeIndex + 1, size.rows};
        }
        options.push_back(o);
    }
    return options;
}

zint_symbol* zintSymbol(Kind kind, const ZintOptions& o)
{
    zint_symbol* symbol = ZBarcode_Create();
    symbol->symbology = kind == Kind::Pdf417 ? BARCODE_PDF417 : BARCODE_DATAMATRIX;
    symbol->option_1 = o.option1;
    symbol->option_2 = o.option2;
    symbol->scale = kind == Kind::Pdf417 ? kPdfModuleMils * kDpi / 1000 / 2.0f : 4.5f;
    symbol->whitespace_width = 2;
    symbol->whitespace_height = 2;
    return symbol;
}

void Encode(benchmark::State& state, Kind kind, bool first)
{
    const std::vector<std::string> inputs = makeInputs(first ? 1 : 2);
    std::vector<QString> texts;
    for (const std::string& s : inputs)
        texts.push_back(QString::fromLatin1(s.c_str()));
    const std::vector<ZintOptions> options = zintOptions(kind, inputs);
    auto ours = [&](size_t i) {
        QString message;
        if (kind == Kind::Pdf417) {
            modBarcode2dPdf417::Symbol symbol;
            benchmark::DoNotOptimize(modBarcode2dPdf417::encode(texts[i], modBarcode2dPdf417::Request{}, symbol, message));
            // The codewords' 17-module patterns in their rows' clusters, as
            // zint ends with the symbol's modules.
            std::vector<uint32_t> patterns;
            patterns.reserve(symbol.codewords.size());
            const size_t perRow = static_cast<size_t>(symbol.columns) + 2;
            for (size_t k = 0; k < symbol.codewords.size(); ++k)
                patterns.push_back(
                    modBarcode2dPdf417::getPattern(static_cast<int32_t>(k / perRow % 3), symbol.codewords[k]));
            benchmark::DoNotOptimize(patterns.data());
        } else {
            std::vector<uint8_t> modules;
            modBarcode2dDataMatrix::SymbolSize size;
            benchmark::DoNotOptimize(modBarcode2dDataMatrix::encode(texts[i], 0, modules, size, message));
        }
    };
    auto zint = [&](size_t i) {
        zint_symbol* symbol = zintSymbol(kind, options[i]);
        benchmark::DoNotOptimize(ZBarcode_Encode(
            symbol, reinterpret_cast<const unsigned char*>(inputs[i].data()), static_cast<int>(inputs[i].size())));
        ZBarcode_Delete(symbol);
    };
    benchAnchor::runInterleaved(state, "zint", kInputs, kBatch, first, ours, zint);
    benchAnchor::setTarget(state, "zint", 1.3);
}

std::unique_ptr<clsBarcode2d> makeBarcode(Kind kind)
{
    auto barcode = std::make_unique<clsBarcode2d>();
    barcode->setCodeType(kind == Kind::Pdf417 ? 0 : 1);
    if (kind == Kind::Pdf417)
        barcode->setModuleWidth(kPdfModuleMils);
    barcode->setLeft(0);
    barcode->setTop(0);
    return barcode;
}

void Draw(benchmark::State& state, Kind kind, bool first)
{
    const std::vector<std::string> inputs = makeInputs(first ? 3 : 4);
    std::vector<QString> texts;
    for (const std::string& s : inputs)
        texts.push_back(QString::fromLatin1(s.c_str()));
    const std::vector<ZintOptions> options = zintOptions(kind, inputs);
    constexpr int kPictureMils = 5000;
    QImage picture(kPictureMils * kDpi / 1000, kPictureMils * kDpi / 1000, QImage::Format_RGB32);
    picture.setDotsPerMeterX(qRound(kDpi / 0.0254));
    picture.setDotsPerMeterY(qRound(kDpi / 0.0254));
    picture.fill(Qt::white);
    clsDrawContext context;
    context.setDrawMode(clsDrawContext::dmLiveData);
    const std::unique_ptr<clsBarcode2d> barcode = makeBarcode(kind);
    bool failed = false;
    auto ours = [&](size_t i) {
        auto target = std::make_shared<clsDrawTarget>(&picture);
        target->setScaleMode(clsScaleSurface::smUser);
        target->setScaleWidth(kPictureMils);
        target->setScaleHeight(kPictureMils);
        context.getDrawDevice().setDeviceObject(clsDrawDevice::dtPictureBox, target);
        barcode->setStaticData(texts[i]);
        barcode->draw(context);
        failed |= !target->hdc()->end();
    };
    auto zint = [&](size_t i) {
        zint_symbol* symbol = zintSymbol(kind, options[i]);
        failed |= ZBarcode_Encode_and_Buffer(symbol, reinterpret_cast<const unsigned char*>(inputs[i].data()),
                                             static_cast<int>(inputs[i].size()), 0) >= ZINT_ERROR;
        ZBarcode_Delete(symbol);
    };
    benchAnchor::runInterleaved(state, "zint", kInputs, kBatch, first, ours, zint);
    // PDF417 is drawn within 1.2x of zint, Data Matrix within 1.3x.
    benchAnchor::setTarget(state, "zint", kind == Kind::Pdf417 ? 1.2 : 1.3);
    if (failed)
        state.SkipWithError("a symbol was refused or its picture not finished");
}

// The symbols and rasters both sides make, printed once for comparison.
void printSizes()
{
    for (Kind kind : {Kind::Pdf417, Kind::DataMatrix}) {
        const std::vector<std::string> inputs = makeInputs(4);
        const std::vector<ZintOptions> options = zintOptions(kind, inputs);
        const std::unique_ptr<clsBarcode2d> barcode = makeBarcode(kind);
        long oursRows = 0, zintRows = 0, oursDots = 0, zintDots = 0;
        constexpr size_t kSample = 256;
        for (size_t k = 0; k < kSample; ++k) {
            barcode->adjustBounds(QString::fromLatin1(inputs[k].c_str()));
            oursRows += options[k].rows;
            oursDots += static_cast<long>(barcode->getWidth() * kDpi / 1000) * (barcode->getHeight() * kDpi / 1000);
            zint_symbol* symbol = zintSymbol(kind, options[k]);
            ZBarcode_Encode_and_Buffer(symbol, reinterpret_cast<const unsigned char*>(inputs[k].data()),
                                       static_cast<int>(inputs[k].size()), 0);
            zintRows += symbol->rows;
            zintDots += static_cast<long>(symbol->bitmap_width) * symbol->bitmap_height;
            ZBarcode_Delete(symbol);
        }
        std::printf("%-10s rows ours %.1f zint %.1f; raster ours %ld zint %ld dots on average\n",
                    kind == Kind::Pdf417 ? "PDF417" : "DataMatrix", double(oursRows) / kSample,
                    double(zintRows) / kSample, oursDots / long(kSample), zintDots / long(kSample));
    }
}

void registerAll()
{
    const std::pair<const char*, Kind> kinds[] = {{"Pdf417", Kind::Pdf417}, {"DataMatrix", Kind::DataMatrix}};
    for (const auto& [name, kind] : kinds) {
        const Kind k = kind;
        benchAnchor::registerFirstAndRepeated("Encode", name, [k](benchmark::State& s, bool first) { Encode(s, k, first); });
        benchAnchor::registerFirstAndRepeated("Draw", name, [k](benchmark::State& s, bool first) { Draw(s, k, first); });
    }
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    printSizes();
    registerAll();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
