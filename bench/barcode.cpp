// Encodes per second of Code 128, GS1-128, EAN-13, Code 39 and Interleaved
// 2 of 5, and symbols drawn per
// second, side by side with the zint library encoding the same inputs in
// the same run; the ratio ours / zint is printed for each pair (target: at
// least 1). Encoding is data to modules; drawing is a whole symbol with its
// readable text on a 300 dpi picture (zint: its raster buffer of the same
// size in dots).
#include "barcode/encoders/modBarcode.h"
#include "barcode/identifiers/clsUccAIDB.h"
#include "barcode/object/clsBarcode.h"
#include "barcode/symbologies/clsBarcode2Of5.h"
#include "barcode/symbologies/clsBarcodeCode128.h"
#include "barcode/symbologies/clsBarcodeCode39.h"
#include "barcode/symbologies/clsBarcodeEanUpc.h"
#include "barcode/symbologies/clsBarcodeUcc128.h"
#include "barcode/symbologies/modBarcodeAttributes.h"
#include "core/files/modFilePathsCommon.h"
#include "graphics/clsDrawTarget.h"
#include "shell/databases/modSeedDatabase.h"

#include <QGuiApplication>
#include <QImage>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <zint.h>

#include <cstdio>
#include <map>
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
        modSeedDatabase::createDatabaseFromSeed(path, modFilePathsCommon::getSeedSqlPath(QStringLiteral("tarvelBarcodeTables.sql")));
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

void OursDrawCode128(benchmark::State& state)
{
    // The picture is the barcode's box: its background is part of the drawing.
    QImage image(780, 300, QImage::Format_RGB32);
    image.setDotsPerMeterX(qRound(300 / 0.0254));
    image.setDotsPerMeterY(qRound(300 / 0.0254));
    clsBarcode barcode;
    barcode.setSymbology(modBarcodeAttributes::Code128);
    barcode.setLeft(0);
    barcode.setTop(0);
    barcode.setWidth(2600);
    barcode.setHeight(1000);
    barcode.getBarcodeProperties()->getHRTextProperties()->setFontName(QStringLiteral("Arial"));
    size_t i = 0;
    for (auto _ : state) {
        image.fill(Qt::white);
        clsDrawTarget target(&image);
        target.setScaleMode(clsScaleSurface::smUser);
        target.setScaleWidth(2600);
        target.setScaleHeight(1000);
        benchmark::DoNotOptimize(barcode.renderSymbol(&target, QString::fromLatin1(kCode128[i++ % std::size(kCode128)])));
    }
    setRate(state);
}

void ZintDrawCode128(benchmark::State& state)
{
    size_t i = 0;
    for (auto _ : state) {
        zint_symbol* symbol = ZBarcode_Create();
        // The same output as ours: 3 dots a module, one inch of bars at 300 dpi.
        symbol->symbology = BARCODE_CODE128;
        symbol->scale = 1.5f;
        symbol->height = 100.0f;
        const char* data = kCode128[i++ % std::size(kCode128)];
        benchmark::DoNotOptimize(ZBarcode_Encode_and_Buffer(symbol, reinterpret_cast<const unsigned char*>(data), 0, 0));
        ZBarcode_Delete(symbol);
    }
    setRate(state);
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

// Keeps each run's rate so the pairs can be compared at the end.
class RatioReporter : public benchmark::ConsoleReporter {
public:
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
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    for (const char* pair : {"Code128", "Gs1128", "Ean13", "Code39", "Itf", "DrawCode128"}) {
        const std::string ours = std::string("Ours") + pair, zint = std::string("Zint") + pair;
        if (reporter.rates.count(ours) && reporter.rates.count(zint) && reporter.rates[zint] > 0)
            std::printf("ratio %-12s ours/zint = %.2f\n", pair, reporter.rates[ours] / reporter.rates[zint]);
    }
    aiTable().reset();
    return 0;
}
