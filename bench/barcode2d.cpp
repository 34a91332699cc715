// PDF417 and Data Matrix against the zint library, side by side in one run
// on the same 4,096 distinct inputs (card data of 40 to 120 characters:
// words, runs of digits and separators): encoding (data to the symbol's
// modules) and drawing (encode plus raster). The two sides alternate in
// batches of 32 inputs (benchAnchor::Interleaved); the counter x_zint is
// our time over zint's (the drawing of PDF417 holds to 1.2, Data Matrix's
// to 1.3, encoding to 1.3). "First" runs go once over inputs never seen
// before in the process.
//
// Every input is timed: zint is given, for each input, the error-correction
// level and data columns our PDF417 chose and the size our Data Matrix
// chose, so both sides make a symbol of the same level, width and size;
// zint's compaction encodes many texts in other codewords than ours (fewer
// rows, or the same modules arranged otherwise), so the symbols are
// compared by what they read as: a sample of both sides' rasters is read
// back by zxing-cpp, and each must give its input. Drawing makes a raster
// with the same module size in dots and a two-module quiet zone on both
// sides:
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
#include <QImage>
#include <QPainter>
#include <ZXing/ReadBarcode.h>
#include <benchmark/benchmark.h>
#include <zint.h>

#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr size_t kInputs = 4096;
constexpr size_t kBatch = 32;
constexpr int kDpi = 300;
constexpr int kPdfModuleMils = 20;

enum class Kind { Pdf417, DataMatrix };

// Card data: words, runs of digits (record numbers, dates) and a few
// separators, 40 to 120 characters.
std::string cardText(uint32_t& v)
{
    static const char kUpper[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
    static const char kMixed[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789 ,.;:-/#()";
    auto next = [&] {
        v ^= v << 13, v ^= v >> 17, v ^= v << 5;
        return v;
    };
    std::string s;
    const size_t n = 40 + next() % 81;
    const bool upper = next() % 8 != 0;
    while (s.size() < n) {
        switch (next() % 6) {
        case 0:
            for (int k = 4 + static_cast<int>(next() % 9); k > 0 && s.size() < n; --k)
                s += static_cast<char>('0' + next() % 10);
            break;
        case 1: s += " -/."[next() % 4]; break;
        default:
            for (int k = 2 + static_cast<int>(next() % 8); k > 0 && s.size() < n; --k)
                s += upper ? kUpper[next() % 26] : kMixed[next() % (sizeof(kMixed) - 1)];
            s += ' ';
        }
    }
    s.resize(n);
    return s;
}

zint_symbol* zintSymbol(Kind kind, int option1, int option2);

// kInputs distinct inputs that both sides encode: zint is given our level
// and columns (or size); every input either side refuses is passed over
// (none of this card data is).
std::vector<std::string> makeInputs(Kind kind, uint32_t seed)
{
    static std::map<std::pair<int, uint32_t>, std::vector<std::string>> made;
    if (const auto it = made.find({int(kind), seed}); it != made.end())
        return it->second;
    uint32_t v = 2463534242u ^ (seed * 2654435761u);
    std::vector<std::string> inputs;
    size_t tried = 0;
    while (inputs.size() < kInputs) {
        const std::string s = cardText(v);
        ++tried;
        const QString text = QString::fromLatin1(s.c_str());
        QString message;
        bool same = false;
        if (kind == Kind::Pdf417) {
            modBarcode2dPdf417::Symbol ours;
            if (!modBarcode2dPdf417::encode(text, modBarcode2dPdf417::Request{}, ours, message))
                continue;
            zint_symbol* zint = zintSymbol(kind, ours.eccLevel, ours.columns);
            same = ZBarcode_Encode(zint, reinterpret_cast<const unsigned char*>(s.data()), int(s.size())) < ZINT_ERROR;
            ZBarcode_Delete(zint);
        } else {
            std::vector<uint8_t> modules;
            modBarcode2dDataMatrix::SymbolSize size;
            if (!modBarcode2dDataMatrix::encode(text, 0, modules, size, message))
                continue;
            zint_symbol* zint = zintSymbol(kind, -1, size.sizeIndex + 1);
            same = ZBarcode_Encode(zint, reinterpret_cast<const unsigned char*>(s.data()), int(s.size())) < ZINT_ERROR;
            ZBarcode_Delete(zint);
        }
        if (same)
            inputs.push_back(s);
    }
    std::printf("%-10s inputs set %u: %zu of %zu texts encoded by both sides\n",
                    kind == Kind::Pdf417 ? "PDF417" : "DataMatrix", seed, inputs.size(), tried);
    made[{int(kind), seed}] = inputs;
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

zint_symbol* zintSymbol(Kind kind, int option1, int option2)
{
    zint_symbol* symbol = ZBarcode_Create();
    symbol->symbology = kind == Kind::Pdf417 ? BARCODE_PDF417 : BARCODE_DATAMATRIX;
    symbol->option_1 = option1;
    symbol->option_2 = option2;
    symbol->scale = kind == Kind::Pdf417 ? kPdfModuleMils * kDpi / 1000 / 2.0f : 4.5f;
    symbol->whitespace_width = 2;
    symbol->whitespace_height = 2;
    return symbol;
}

zint_symbol* zintSymbol(Kind kind, const ZintOptions& o) { return zintSymbol(kind, o.option1, o.option2); }

void Encode(benchmark::State& state, Kind kind, bool first)
{
    const std::vector<std::string> inputs = makeInputs(kind, first ? 1 : 2);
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

// What zxing-cpp reads in a raster of one symbol, empty when nothing.
std::string readBack(Kind kind, const ZXing::ImageView& view)
{
    ZXing::DecodeHints hints;
    hints.setFormats(kind == Kind::Pdf417 ? ZXing::BarcodeFormat::PDF417 : ZXing::BarcodeFormat::DataMatrix);
    hints.setTryHarder(true);
    const ZXing::Result result = ZXing::ReadBarcode(view, hints);
    if (!result.isValid())
        return std::string();
    const auto text = result.text();
    return std::string(text.begin(), text.end());
}

// Both sides' rasters of a sample of the inputs read back as their input
// (zxing-cpp, an independent reader); the rows and sizes are printed once
// for each input set.
bool sameReading(Kind kind, const std::vector<std::string>& inputs, const std::vector<ZintOptions>& options)
{
    const std::unique_ptr<clsBarcode2d> barcode = makeBarcode(kind);
    long oursDots = 0, zintDots = 0, oursRows = 0, zintRows = 0;
    bool same = true;
    constexpr size_t kSample = 128;
    constexpr int kPictureMils = 5000;
    clsDrawContext context;
    context.setDrawMode(clsDrawContext::dmLiveData);
    for (size_t k = 0; k < kSample && same; ++k) {
        const size_t i = k * (inputs.size() / kSample);
        QImage picture(kPictureMils * kDpi / 1000, kPictureMils * kDpi / 1000, QImage::Format_RGB32);
        picture.setDotsPerMeterX(qRound(kDpi / 0.0254));
        picture.setDotsPerMeterY(qRound(kDpi / 0.0254));
        picture.fill(Qt::white);
        {
            auto target = std::make_shared<clsDrawTarget>(&picture);
            target->setScaleMode(clsScaleSurface::smUser);
            target->setScaleWidth(kPictureMils);
            target->setScaleHeight(kPictureMils);
            context.getDrawDevice().setDeviceObject(clsDrawDevice::dtPictureBox, target);
            barcode->setStaticData(QString::fromLatin1(inputs[i].c_str()));
            barcode->draw(context);
            same = target->hdc()->end();
            context.getDrawDevice().setDeviceObject(clsDrawDevice::dtPictureBox, nullptr);
        }
        // The symbol's box, in a white border as on a card.
        barcode->adjustBounds(QString::fromLatin1(inputs[i].c_str()));
        const QImage box = picture.copy(0, 0, barcode->getWidth() * kDpi / 1000, barcode->getHeight() * kDpi / 1000);
        QImage framed(box.width() + 40, box.height() + 40, QImage::Format_RGB32);
        framed.fill(Qt::white);
        {
            QPainter p(&framed);
            p.drawImage(20, 20, box);
        }
        same = same
            && readBack(kind, ZXing::ImageView(framed.constBits(), framed.width(), framed.height(), ZXing::ImageFormat::BGRX,
                                               int(framed.bytesPerLine())))
                == inputs[i];
        zint_symbol* symbol = zintSymbol(kind, options[i]);
        ZBarcode_Encode_and_Buffer(symbol, reinterpret_cast<const unsigned char*>(inputs[i].data()),
                                   static_cast<int>(inputs[i].size()), 0);
        same = same
            && readBack(kind, ZXing::ImageView(reinterpret_cast<const uint8_t*>(symbol->bitmap), symbol->bitmap_width,
                                               symbol->bitmap_height, ZXing::ImageFormat::RGB))
                == inputs[i];
        oursRows += options[i].rows;
        zintRows += symbol->rows;
        oursDots += long(barcode->getWidth() * kDpi / 1000) * (barcode->getHeight() * kDpi / 1000);
        zintDots += long(symbol->bitmap_width) * symbol->bitmap_height;
        ZBarcode_Delete(symbol);
    }
    static bool printed[2] = {};
    if (!printed[int(kind)]) {
        printed[int(kind)] = true;
        std::printf("%-10s rows ours %.1f zint %.1f; raster ours %ld zint %ld dots on average\n",
                    kind == Kind::Pdf417 ? "PDF417" : "DataMatrix", double(oursRows) / kSample, double(zintRows) / kSample,
                    oursDots / long(kSample), zintDots / long(kSample));
    }
    return same;
}

void Draw(benchmark::State& state, Kind kind, bool first)
{
    const std::vector<std::string> inputs = makeInputs(kind, first ? 3 : 4);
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
    benchAnchor::sameOutput(state, sameReading(kind, inputs, options), "a symbol does not read back as its input");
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
    registerAll();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
