// Linear barcodes against the zint library, side by side in one run on the
// same distinct inputs (4,096 per symbology, more than a long print job
// draws): encoding (data to modules) of Code 128, GS1-128, EAN-13, Code 39
// and Interleaved 2 of 5 (with its check digit, which a new Interleaved 2
// of 5 barcode includes, zint told to add it too), and drawing (encode
// plus raster with the readable text) of the same five. The two sides
// alternate in batches of 64 inputs (see benchAnchor::Interleaved); the
// counter x_zint is our time over zint's for the same inputs (at most 1:
// at least zint's rate).
// "First" runs go once over inputs never seen before in the process (no
// cache holds their texts); the other runs cycle over their own set.
// Encoding on zint's side reuses one symbol, cleared before each input, as
// a batch encoded with zint would; for Interleaved 2 of 5 the bars of both
// sides are checked to be the same for every input.
//
// Drawing makes a raster of the same symbol with bars of the same size in
// dots and its text under them on both sides:
// - ours: a 300 dpi RGB32 picture that is exactly the barcode's box (2600 x
//   1000 mils, 780 x 300 dots). Each drawing is the barcode object's own
//   (clsBarcode::draw, as a label drawing does): it sizes the box for the
//   data, paints the box's back colour over the whole picture and draws
//   the bars spread over the box's width in whole dots and the text band
//   in the barcode's font. Nothing else clears the picture.
// - zint: ZBarcode_Encode_and_Buffer at the scale that gives each module
//   the same dots as ours and the bars the same height in dots; zint makes,
//   clears and fills its own pixel buffer of that size with its text under
//   the bars (its own bitmap font: it shapes no text).
// The machine may be shared: compare the ratios of one run, not times
// across runs.
#include "barcode/encoders/modBarcode.h"
#include "barcode/identifiers/clsUccAIDB.h"
#include "barcode/object/clsBarcode.h"
#include "barcode/symbologies/clsBarcode2Of5.h"
#include "barcode/symbologies/clsBarcodeCode128.h"
#include "barcode/symbologies/clsBarcodeCode39.h"
#include "barcode/symbologies/clsBarcodeEanUpc.h"
#include "barcode/symbologies/clsBarcodeProperties.h"
#include "barcode/symbologies/clsBarcodeUcc128.h"
#include "barcode/symbologies/clsHRTextProperties.h"
#include "barcode/symbologies/modBarcodeAttributes.h"
#include "bench/benchAnchor.h"
#include "bench/benchPicture.h"

#include <QGuiApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <zint.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr size_t kInputs = 4096;
constexpr size_t kBatch = 64;

enum class Kind { Code128, Gs1128, Ean13, Code39, Itf };

// The same data in our form and zint's (GS1 element strings differ only in
// their brackets).
struct Inputs {
    std::vector<QString> ours;
    std::vector<std::string> zint;
};

struct Random {
    uint32_t v;
    uint32_t next()
    {
        v ^= v << 13, v ^= v >> 17, v ^= v << 5;
        return v;
    }
    int below(int n) { return static_cast<int>(next() % static_cast<uint32_t>(n)); }
    char digit() { return static_cast<char>('0' + below(10)); }
};

std::string digits(Random& r, int n)
{
    std::string s;
    for (int i = 0; i < n; ++i)
        s += r.digit();
    return s;
}

// A GTIN-14 with its check digit.
std::string gtin(Random& r)
{
    std::string s = digits(r, 13);
    int sum = 0;
    for (int i = 0; i < 13; ++i)
        sum += (s[static_cast<size_t>(i)] - '0') * (i % 2 == 0 ? 3 : 1);
    return s + static_cast<char>('0' + (10 - sum % 10) % 10);
}

Inputs makeInputs(Kind kind, uint32_t seed)
{
    Random r{2463534242u ^ (seed * 2654435761u)};
    Inputs in;
    static const char kAscii[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789 -/.#";
    static const char kCode39[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789 -.$/+%";
    static const char kLot[] = "ABCDEFGHJKLMNPQRSTUVWXYZ0123456789";
    for (size_t i = 0; i < kInputs; ++i) {
        std::string ours, zint;
        switch (kind) {
        case Kind::Code128: {
            const int n = 6 + r.below(19);
            for (int k = 0; k < n; ++k)
                ours += kAscii[r.below(sizeof(kAscii) - 1)];
            zint = ours;
            break;
        }
        case Kind::Gs1128: {
            const std::string g = gtin(r);
            // YYMMDD: years 25-29, months 01, 02, 11 or 12, days 11-19.
            std::string date = "2";
            date += std::to_string(5 + r.below(5));
            date += std::to_string(r.below(2));
            date += std::to_string(1 + r.below(2));
            date += '1';
            date += std::to_string(1 + r.below(9));
            std::string lot;
            for (int k = 1 + r.below(8); k > 0; --k)
                lot += kLot[r.below(sizeof(kLot) - 1)];
            ours = "(01)" + g + "(17)" + date + "(10)" + lot;
            zint = "[01]" + g + "[17]" + date + "[10]" + lot;
            break;
        }
        case Kind::Ean13: ours = zint = digits(r, 12); break;
        case Kind::Code39: {
            const int n = 4 + r.below(17);
            for (int k = 0; k < n; ++k)
                ours += kCode39[r.below(sizeof(kCode39) - 1)];
            zint = ours;
            break;
        }
        // 5 to 20 digits: record numbers of both parities (an odd count of
        // digits and check digit gets a leading "0" on both sides).
        case Kind::Itf: ours = zint = digits(r, 5 + r.below(16)); break;
        }
        in.ours.push_back(QString::fromLatin1(ours.c_str()));
        in.zint.push_back(zint);
    }
    return in;
}

std::shared_ptr<clsUccAIDB>& aiTable()
{
    static std::shared_ptr<clsUccAIDB> table;
    static QTemporaryDir dir;
    if (!table) {
        const QString path = dir.filePath(QStringLiteral("ai.dat"));
        clsUccAIDB::createDatabaseFile(path);
        table = std::make_shared<clsUccAIDB>();
        table->openFile(path);
    }
    return table;
}

struct KindInfo {
    int32_t symbology;
    int zintSymbology;
    int zintMode;
};

KindInfo infoOf(Kind kind)
{
    switch (kind) {
    case Kind::Code128: return {modBarcodeAttributes::Code128, BARCODE_CODE128, DATA_MODE};
    case Kind::Gs1128: return {modBarcodeAttributes::Ucc128, BARCODE_GS1_128, GS1_MODE};
    case Kind::Ean13: return {modBarcodeAttributes::Ean13, BARCODE_EANX, DATA_MODE};
    case Kind::Code39: return {modBarcodeAttributes::Code39, BARCODE_CODE39, DATA_MODE};
    case Kind::Itf: return {modBarcodeAttributes::Interleaved2Of5, BARCODE_C25INTER, DATA_MODE};
    }
    return {};
}

// Encoding: the refined data and its modules, against zint's encoding of
// the same data.
void Encode(benchmark::State& state, Kind kind, bool first)
{
    const Inputs in = makeInputs(kind, first ? 1 : 2);
    const KindInfo info = infoOf(kind);
    clsBarcodeCode128 code128;
    clsBarcodeUcc128 gs1;
    gs1.setAITable(aiTable());
    clsBarcodeEan13 ean13;
    clsBarcodeCode39 code39;
    clsBarcodeInterleaved2Of5 itf;
    auto ours = [&](size_t i) {
        const QString& data = in.ours[i];
        switch (kind) {
        case Kind::Code128:
            benchmark::DoNotOptimize(code128.getBarStreamForData(code128.getRefinedData(data, nullptr), true));
            break;
        case Kind::Gs1128:
            benchmark::DoNotOptimize(gs1.getBarStreamForData(gs1.getRefinedData(data, nullptr), true));
            break;
        case Kind::Ean13:
            benchmark::DoNotOptimize(ean13.buildBarStream(ean13.getRefinedData(data, nullptr), nullptr, false));
            break;
        case Kind::Code39:
            benchmark::DoNotOptimize(code39.getBarStreamForData(code39.getRefinedData(data, nullptr), false, 3.0));
            break;
        case Kind::Itf:
            // With its check digit, as a new Interleaved 2 of 5 barcode has it.
            benchmark::DoNotOptimize(itf.getBarStreamForData(itf.getRefinedData(data, nullptr), true, 3.0));
            break;
        }
    };
    // One symbol for the whole run, cleared before each input, as a
    // program that encodes a batch with zint does: a new symbol per input
    // would make zint allocate and clear tens of kilobytes ours never needs.
    zint_symbol* symbol = ZBarcode_Create();
    symbol->symbology = info.zintSymbology;
    symbol->input_mode = info.zintMode;
    if (kind == Kind::Itf)
        symbol->option_2 = 1; // the check digit, as ours
    auto zint = [&](size_t i) {
        ZBarcode_Clear(symbol);
        benchmark::DoNotOptimize(
            ZBarcode_Encode(symbol, reinterpret_cast<const unsigned char*>(in.zint[i].c_str()), 0));
    };
    // Interleaved 2 of 5: both sides make the same bars (ours as the bar
    // stream's modules, narrow 1 and wide 3 as zint's) for every input.
    if (kind == Kind::Itf) {
        for (size_t i = 0; i < kInputs && !state.error_occurred(); ++i) {
            const QString bars = itf.getBarStreamForData(itf.getRefinedData(in.ours[i], nullptr), true, 3.0);
            zint(i);
            bool same = symbol->rows == 1 && symbol->width == bars.size();
            for (int x = 0; same && x < symbol->width; ++x)
                same = (((symbol->encoded_data[0][x >> 3] >> (x & 7)) & 1) != 0) == (bars[x] == QLatin1Char('1'));
            benchAnchor::sameOutput(state, same, "zint's Interleaved 2 of 5 bars differ from ours");
        }
    }
    benchAnchor::runInterleaved(state, "zint", kInputs, kBatch, first, ours, zint);
    // Interleaved 2 of 5 is encoded at least as fast as zint; the others
    // within 1.3x.
    benchAnchor::setTarget(state, "zint", kind == Kind::Itf ? 1.0 : 1.3);
    ZBarcode_Delete(symbol);
}

constexpr int kBoxWidthMils = 2600, kBoxHeightMils = 1000, kDpi = 300;
constexpr int kPictureWidth = kBoxWidthMils * kDpi / 1000, kPictureHeight = kBoxHeightMils * kDpi / 1000;

std::unique_ptr<clsBarcode> makeBarcode(Kind kind)
{
    auto barcode = std::make_unique<clsBarcode>();
    barcode->setSymbology(infoOf(kind).symbology);
    if (auto* ucc = dynamic_cast<clsBarcodeUcc128*>(barcode->getBarcodeObject()))
        ucc->setAITable(aiTable());
    // Code 39 and 2 of 5 without their optional check character, as zint
    // draws them by default.
    if (kind == Kind::Code39 || kind == Kind::Itf)
        barcode->includeCheckDigit(false);
    barcode->setLeft(0);
    barcode->setTop(0);
    barcode->setWidth(kBoxWidthMils);
    barcode->setHeight(kBoxHeightMils);
    barcode->getBarcodeProperties()->getHRTextProperties()->setFontName(QStringLiteral("Arial"));
    return barcode;
}

// The module width and bar height our drawing gives each input, for zint
// to draw the same symbol at the same size: zint's raster gives a module
// 2 x scale pixels and counts the height in modules.
struct ZintSize {
    float scale = 1.0f;
    float height = 50.0f;
};

std::vector<ZintSize> zintSizes(Kind kind, const Inputs& in)
{
    const std::unique_ptr<clsBarcode> barcode = makeBarcode(kind);
    const clsHRTextProperties* text = barcode->getBarcodeProperties()->getHRTextProperties();
    const int textDots = qRound(text->computeTextHeight() * kDpi / 1000.0);
    const int barDots = kPictureHeight - (text->isTextDisplayed() ? textDots : 0);
    std::vector<ZintSize> sizes;
    for (const QString& data : in.ours) {
        const int modules = std::max(1, barcode->getMinimumWidth(data));
        const int moduleDots = std::max(1, kPictureWidth / modules);
        sizes.push_back({moduleDots / 2.0f, static_cast<float>(barDots) / moduleDots});
    }
    return sizes;
}

zint_symbol* zintDraw(const KindInfo& info, const ZintSize& size, const std::string& data)
{
    zint_symbol* symbol = ZBarcode_Create();
    symbol->symbology = info.zintSymbology;
    symbol->input_mode = info.zintMode;
    symbol->scale = size.scale;
    symbol->height = size.height;
    ZBarcode_Encode_and_Buffer(symbol, reinterpret_cast<const unsigned char*>(data.c_str()), 0, 0);
    return symbol;
}

void Draw(benchmark::State& state, Kind kind, bool first)
{
    const Inputs in = makeInputs(kind, first ? 3 : 4);
    const KindInfo info = infoOf(kind);
    const std::vector<ZintSize> sizes = zintSizes(kind, in);
    benchPicture::LabelDrawing label(kBoxWidthMils, kBoxHeightMils, kDpi);
    const std::unique_ptr<clsBarcode> barcode = makeBarcode(kind);
    bool refused = false;
    auto ours = [&](size_t i) {
        barcode->setStaticData(in.ours[i]);
        barcode->draw(label.context);
        refused |= barcode->lastDrawIssue() != diNone;
    };
    auto zint = [&](size_t i) { ZBarcode_Delete(zintDraw(info, sizes[i], in.zint[i])); };
    benchAnchor::runInterleaved(state, "zint", kInputs, kBatch, first, ours, zint);
    benchAnchor::setTarget(state, "zint", 1.3);
    if (refused)
        state.SkipWithError("a symbol was refused");
}

// The rasters both sides make, printed once so the sizes can be compared.
void printRasterSizes()
{
    for (Kind kind : {Kind::Code128, Kind::Gs1128, Kind::Ean13, Kind::Code39, Kind::Itf}) {
        const Inputs in = makeInputs(kind, 4);
        const std::vector<ZintSize> sizes = zintSizes(kind, in);
        long pixels = 0;
        constexpr size_t kSample = 256;
        for (size_t k = 0; k < kSample; ++k) {
            zint_symbol* symbol = zintDraw(infoOf(kind), sizes[k], in.zint[k]);
            pixels += static_cast<long>(symbol->bitmap_width) * symbol->bitmap_height;
            ZBarcode_Delete(symbol);
        }
        std::printf("raster %-18s ours %d x %d dots; zint %ld dots on average\n",
                    modBarcodeAttributes::getBarcodeIdentifier(infoOf(kind).symbology).toLatin1().constData(),
                    kPictureWidth, kPictureHeight, pixels / static_cast<long>(kSample));
    }
}

void registerAll()
{
    const std::pair<const char*, Kind> kinds[] = {{"Code128", Kind::Code128}, {"Gs1128", Kind::Gs1128},
                                                  {"Ean13", Kind::Ean13},     {"Code39", Kind::Code39},
                                                  {"Itf", Kind::Itf}};
    for (const char* step : {"Encode", "Draw"})
        for (const auto& [name, kind] : kinds) {
            const Kind k = kind;
            const bool draw = std::string(step) == "Draw";
            benchAnchor::registerFirstAndRepeated(step, name, [k, draw](benchmark::State& s, bool first) {
                draw ? Draw(s, k, first) : Encode(s, k, first);
            });
        }
}

// Prints each run's ratio to zint once more at the end, as a short table.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& run : runs)
            if (const auto it = run.counters.find("x_zint"); it != run.counters.end())
                ratios.emplace_back(run.benchmark_name(), it->second.value);
        ConsoleReporter::ReportRuns(runs);
    }
    std::vector<std::pair<std::string, double>> ratios;
};

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    modBarcode::initializeBarcodeTables();
    benchmark::Initialize(&argc, argv);
    printRasterSizes();
    registerAll();
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    for (const auto& [name, ratio] : reporter.ratios)
        std::printf("ratio %-22s our time / zint's = %.2f\n", name.c_str(), ratio);
    aiTable().reset();
    return 0;
}
