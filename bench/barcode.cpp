// Encodes per second of Code 128, GS1-128, EAN-13, Code 39 and Interleaved
// 2 of 5, and symbols of Code 128, GS1-128 and EAN-13 drawn per second,
// side by side with the zint library on the same inputs in the same run;
// the ratio ours / zint is printed for each pair (target: at least 1).
// Encoding is data to modules. Drawing is a whole symbol with its readable
// text as a raster of the same size on both sides (see OursDraw and
// ZintDraw below for what each side does). The machine may be shared:
// compare the ratios of one run, not times across runs.
#include "barcode/encoders/modBarcode.h"
#include "barcode/identifiers/clsUccAIDB.h"
#include "barcode/object/clsBarcode.h"
#include "barcode/symbologies/clsBarcode2Of5.h"
#include "barcode/symbologies/clsBarcodeCode128.h"
#include "barcode/symbologies/clsBarcodeCode39.h"
#include "barcode/symbologies/clsBarcodeEanUpc.h"
#include "barcode/symbologies/clsBarcodeUcc128.h"
#include "barcode/symbologies/modBarcodeAttributes.h"
#include "graphics/clsDrawContext.h"
#include "graphics/clsDrawDevice.h"
#include "graphics/clsDrawTarget.h"
#include "platform/gdi/gdiColor.h"
#include "barcode/symbologies/clsHRTextProperties.h"
#include "barcode/symbologies/clsBarcodeProperties.h"

#include <QGuiApplication>
#include <QImage>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <zint.h>

#include <cstdio>
#include <unistd.h>
#include <map>
#include <memory>
#include <vector>
#include <string>

namespace {

const char* const kCode128[] = {"ID-000123", "Quillory Visitor 2024-06-01", "12345678901234567890", "ab12CD34ef56",
                                "BADGE/7731/A", "0042 Front Desk", "X", "0123456789"};
const char* const kGs1[] = {"(01)09506000134352(17)250101(10)ABC123", "(00)106141410000000019",
                            "(01)09506000134352(21)SN0042", "(10)LOT7(17)260630"};
const char* const kGs1Zint[] = {"[01]09506000134352[17]250101[10]ABC123", "[00]106141410000000019",
                                "[01]09506000134352[21]SN0042", "[10]LOT7[17]260630"};
const char* const kCode39[] = {"ID-000123", "QUILLORY VISITOR 2024", "12345678901234567890", "AB12CD34EF56",
                               "BADGE/7731/A", "0042 FRONT DESK", "X", "$100.00 +5%"};
const char* const kItf[] = {"12345678", "00012345678905", "1234567890123456", "98765432109876543210",
                            "0042", "31415926535897932384", "00", "1234567890"};
const char* const kEan13[] = {"590123412345", "400638133393", "978030640615", "000000000000"};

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

void setRate(benchmark::State& state) { state.SetItemsProcessed(state.iterations()); }

void OursCode128(benchmark::State& state)
{
    clsBarcodeCode128 symbology;
    size_t i = 0;
    for (auto _ : state) {
        const QString data = QString::fromLatin1(kCode128[i++ % std::size(kCode128)]);
        benchmark::DoNotOptimize(symbology.getBarStreamForData(symbology.getRefinedData(data, nullptr), true));
    }
    setRate(state);
}

void ZintEncode(benchmark::State& state, int symbology, const char* const* inputs, size_t count, int inputMode)
{
    size_t i = 0;
    for (auto _ : state) {
        zint_symbol* symbol = ZBarcode_Create();
        symbol->symbology = symbology;
        symbol->input_mode = inputMode;
        const char* data = inputs[i++ % count];
        benchmark::DoNotOptimize(ZBarcode_Encode(symbol, reinterpret_cast<const unsigned char*>(data), 0));
        ZBarcode_Delete(symbol);
    }
    setRate(state);
}

void ZintCode128(benchmark::State& state) { ZintEncode(state, BARCODE_CODE128, kCode128, std::size(kCode128), DATA_MODE); }

void OursGs1128(benchmark::State& state)
{
    clsBarcodeUcc128 symbology;
    symbology.setAITable(aiTable());
    size_t i = 0;
    for (auto _ : state) {
        const QString data = QString::fromLatin1(kGs1[i++ % std::size(kGs1)]);
        benchmark::DoNotOptimize(symbology.getBarStreamForData(symbology.getRefinedData(data, nullptr), true));
    }
    setRate(state);
}

void ZintGs1128(benchmark::State& state) { ZintEncode(state, BARCODE_GS1_128, kGs1Zint, std::size(kGs1Zint), GS1_MODE); }

void OursEan13(benchmark::State& state)
{
    clsBarcodeEan13 symbology;
    size_t i = 0;
    for (auto _ : state) {
        const QString data = QString::fromLatin1(kEan13[i++ % std::size(kEan13)]);
        benchmark::DoNotOptimize(symbology.buildBarStream(symbology.getRefinedData(data, nullptr), nullptr, false));
    }
    setRate(state);
}

void ZintEan13(benchmark::State& state) { ZintEncode(state, BARCODE_EANX, kEan13, std::size(kEan13), DATA_MODE); }

void OursCode39(benchmark::State& state)
{
    clsBarcodeCode39 symbology;
    size_t i = 0;
    for (auto _ : state) {
        const QString data = QString::fromLatin1(kCode39[i++ % std::size(kCode39)]);
        benchmark::DoNotOptimize(symbology.getBarStreamForData(symbology.getRefinedData(data, nullptr), false, 3.0));
    }
    setRate(state);
}

void ZintCode39(benchmark::State& state) { ZintEncode(state, BARCODE_CODE39, kCode39, std::size(kCode39), DATA_MODE); }

void OursItf(benchmark::State& state)
{
    clsBarcodeInterleaved2Of5 symbology;
    size_t i = 0;
    for (auto _ : state) {
        const QString data = QString::fromLatin1(kItf[i++ % std::size(kItf)]);
        benchmark::DoNotOptimize(symbology.getBarStreamForData(symbology.getRefinedData(data, nullptr), false, 3.0));
    }
    setRate(state);
}

void ZintItf(benchmark::State& state) { ZintEncode(state, BARCODE_C25INTER, kItf, std::size(kItf), DATA_MODE); }

// Drawing one symbol. Both sides make a raster of the same symbol with
// bars of the same size in dots, and its readable text:
// - ours: a 300 dpi RGB32 picture that is exactly the barcode's box (2600 x
//   1000 mils, 780 x 300 dots). Each iteration draws the barcode object as a
//   label drawing does (clsBarcode::draw): it sizes the box for the data,
//   paints the box's back colour over the whole picture and draws the
//   symbol: bars spread over the box's width in whole dots, the text band
//   under them in the barcode's font. Nothing else clears the picture.
// - zint: ZBarcode_Encode_and_Buffer at the scale that gives each module the
//   same dots as ours and the same bar height in dots; zint makes, clears
//   and fills its own pixel buffer and its RGB bitmap of that size, with its
//   text under the bars.
constexpr int kBoxWidthMils = 2600, kBoxHeightMils = 1000, kDpi = 300;
constexpr int kPictureWidth = kBoxWidthMils * kDpi / 1000, kPictureHeight = kBoxHeightMils * kDpi / 1000;

struct DrawCase {
    int32_t symbology;
    const char* const* inputs;
    size_t count;
    int zintSymbology;
    const char* const* zintInputs;
    int zintMode;
};

const DrawCase kDrawCode128{modBarcodeAttributes::Code128, kCode128, std::size(kCode128), BARCODE_CODE128, kCode128,
                            DATA_MODE};
const DrawCase kDrawGs1128{modBarcodeAttributes::Ucc128, kGs1, std::size(kGs1), BARCODE_GS1_128, kGs1Zint, GS1_MODE};
const DrawCase kDrawEan13{modBarcodeAttributes::Ean13, kEan13, std::size(kEan13), BARCODE_EANX, kEan13, DATA_MODE};

std::unique_ptr<clsBarcode> makeBarcode(const DrawCase& c)
{
    auto barcode = std::make_unique<clsBarcode>();
    barcode->setSymbology(c.symbology);
    if (auto* ucc = dynamic_cast<clsBarcodeUcc128*>(barcode->getBarcodeObject()))
        ucc->setAITable(aiTable());
    barcode->setLeft(0);
    barcode->setTop(0);
    barcode->setWidth(kBoxWidthMils);
    barcode->setHeight(kBoxHeightMils);
    barcode->getBarcodeProperties()->getHRTextProperties()->setFontName(QStringLiteral("Arial"));
    return barcode;
}

QImage makePicture()
{
    QImage image(kPictureWidth, kPictureHeight, QImage::Format_RGB32);
    image.setDotsPerMeterX(qRound(kDpi / 0.0254));
    image.setDotsPerMeterY(qRound(kDpi / 0.0254));
    return image;
}

// A label drawing on the picture: the barcode draws itself through a draw
// context whose device is the picture, as a label's objects are drawn.
struct LabelDrawing {
    QImage image = makePicture();
    std::shared_ptr<clsDrawTarget> target;
    clsDrawContext context;

    LabelDrawing()
    {
        image.fill(Qt::white);
        target = std::make_shared<clsDrawTarget>(&image);
        target->setScaleMode(clsScaleSurface::smUser);
        target->setScaleWidth(kBoxWidthMils);
        target->setScaleHeight(kBoxHeightMils);
        clsDrawDevice device;
        device.setDeviceObject(clsDrawDevice::dtPictureBox, target);
        context.setDrawDevice(&device);
        context.setDrawMode(clsDrawContext::dmLiveData);
    }
};

void OursDraw(benchmark::State& state, const DrawCase& c)
{
    LabelDrawing label;
    const std::unique_ptr<clsBarcode> barcode = makeBarcode(c);
    QVector<QString> inputs;
    for (size_t k = 0; k < c.count; ++k)
        inputs.append(QString::fromLatin1(c.inputs[k]));
    size_t i = 0;
    for (auto _ : state) {
        // Each drawing paints the whole box: its back colour, bars and text.
        barcode->setStaticData(inputs[static_cast<qsizetype>(i++ % c.count)]);
        barcode->draw(label.context);
    }
    if (barcode->lastDrawIssue() != diNone)
        state.SkipWithError("the symbol was refused");
    setRate(state);
}

// The module width and bar height (dots) our drawing gives each input, for
// zint to draw the same symbol at the same size.
struct ZintSize {
    float scale = 1.0f;
    float height = 50.0f;
};

std::vector<ZintSize> zintSizes(const DrawCase& c)
{
    const std::unique_ptr<clsBarcode> barcode = makeBarcode(c);
    const clsHRTextProperties* text = barcode->getBarcodeProperties()->getHRTextProperties();
    const int textDots = qRound(text->computeTextHeight() * kDpi / 1000.0);
    const int barDots = kPictureHeight - (text->isTextDisplayed() ? textDots : 0);
    std::vector<ZintSize> sizes;
    for (size_t k = 0; k < c.count; ++k) {
        const int modules = std::max(1, barcode->getMinimumWidth(QString::fromLatin1(c.inputs[k])));
        const int moduleDots = std::max(1, kPictureWidth / modules);
        // zint's raster gives a module 2 x scale pixels; its height counts modules.
        sizes.push_back({moduleDots / 2.0f, static_cast<float>(barDots) / moduleDots});
    }
    return sizes;
}

void ZintDraw(benchmark::State& state, const DrawCase& c)
{
    const std::vector<ZintSize> sizes = zintSizes(c);
    size_t i = 0;
    for (auto _ : state) {
        const size_t k = i++ % c.count;
        zint_symbol* symbol = ZBarcode_Create();
        symbol->symbology = c.zintSymbology;
        symbol->input_mode = c.zintMode;
        symbol->scale = sizes[k].scale;
        symbol->height = sizes[k].height;
        benchmark::DoNotOptimize(
            ZBarcode_Encode_and_Buffer(symbol, reinterpret_cast<const unsigned char*>(c.zintInputs[k]), 0, 0));
        ZBarcode_Delete(symbol);
    }
    setRate(state);
}

void OursDrawCode128(benchmark::State& state) { OursDraw(state, kDrawCode128); }
void ZintDrawCode128(benchmark::State& state) { ZintDraw(state, kDrawCode128); }
void OursDrawGs1128(benchmark::State& state) { OursDraw(state, kDrawGs1128); }
void ZintDrawGs1128(benchmark::State& state) { ZintDraw(state, kDrawGs1128); }
void OursDrawEan13(benchmark::State& state) { OursDraw(state, kDrawEan13); }
void ZintDrawEan13(benchmark::State& state) { ZintDraw(state, kDrawEan13); }

// The rasters both sides make, printed once so the sizes can be compared.
void printRasterSizes()
{
    for (const DrawCase* c : {&kDrawCode128, &kDrawGs1128, &kDrawEan13}) {
        const std::vector<ZintSize> sizes = zintSizes(*c);
        long zintPixels = 0;
        for (size_t k = 0; k < c->count; ++k) {
            zint_symbol* symbol = ZBarcode_Create();
            symbol->symbology = c->zintSymbology;
            symbol->input_mode = c->zintMode;
            symbol->scale = sizes[k].scale;
            symbol->height = sizes[k].height;
            ZBarcode_Encode_and_Buffer(symbol, reinterpret_cast<const unsigned char*>(c->zintInputs[k]), 0, 0);
            zintPixels += static_cast<long>(symbol->bitmap_width) * symbol->bitmap_height;
            ZBarcode_Delete(symbol);
        }
        std::printf("raster %-10s ours %d x %d dots; zint %ld dots on average\n",
                    modBarcodeAttributes::getBarcodeIdentifier(c->symbology).toLatin1().constData(), kPictureWidth,
                    kPictureHeight, zintPixels / static_cast<long>(c->count));
    }
}

BENCHMARK(OursCode128);
BENCHMARK(ZintCode128);
BENCHMARK(OursGs1128);
BENCHMARK(ZintGs1128);
BENCHMARK(OursEan13);
BENCHMARK(ZintEan13);
BENCHMARK(OursCode39);
BENCHMARK(ZintCode39);
BENCHMARK(OursItf);
BENCHMARK(ZintItf);
BENCHMARK(OursDrawCode128);
BENCHMARK(ZintDrawCode128);
BENCHMARK(OursDrawGs1128);
BENCHMARK(ZintDrawGs1128);
BENCHMARK(OursDrawEan13);
BENCHMARK(ZintDrawEan13);

// Keeps each run's rate so the pairs can be compared at the end.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    RatioReporter() : benchmark::ConsoleReporter(isatty(1) ? OO_Defaults : OO_Tabular) {}
    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& run : runs) {
            const auto it = run.counters.find("items_per_second");
            if (it != run.counters.end())
                rates[run.benchmark_name()] = it->second.value;
        }
        ConsoleReporter::ReportRuns(runs);
    }
    std::map<std::string, double> rates;
};

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    modBarcode::initializeBarcodeTables();
    benchmark::Initialize(&argc, argv);
    printRasterSizes();
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    for (const char* pair : {"Code128", "Gs1128", "Ean13", "Code39", "Itf", "DrawCode128", "DrawGs1128", "DrawEan13"}) {
        const std::string ours = std::string("Ours") + pair, zint = std::string("Zint") + pair;
        if (reporter.rates.count(ours) && reporter.rates.count(zint) && reporter.rates[zint] > 0)
            std::printf("ratio %-12s ours/zint = %.2f\n", pair, reporter.rates[ours] / reporter.rates[zint]);
    }
    aiTable().reset();
    return 0;
}
