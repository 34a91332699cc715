// Writing 10,000 ZPL labels into a raw job on a file: per label the stored
// format with a line, a box outline, a 304 x 81 dot graphic field and four
// barcodes whose data changes with the label (Code 128 with lower-case
// letters and a caret, EAN-13, PDF417, Data Matrix), its recall with the
// quantity and its deletion. The anchor writes the same
// number of bytes, already built, to a file with the standard library.
#include "barcode/encoders/modBarcode.h"
#include "barcode/object/clsBarcode.h"
#include "barcode/twod/clsBarcode2d.h"
#include "benchAnchor.h"
#include "platform/spool/modSpool.h"
#include "print/thermal/modThermalBits.h"
#include "print/thermal/modZPL2.h"
#include "print/thermal/modZPL2Barcode.h"

#include <QGuiApplication>
#include <QImage>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <cstdio>

namespace {

constexpr int kLabels = 10000;

std::unique_ptr<clsBarcode> linear(int32_t symbology, int32_t top)
{
    auto b = std::make_unique<clsBarcode>();
    b->setSymbology(symbology);
    b->setLeft(500);
    b->setTop(top);
    b->setWidth(1800);
    b->setHeight(500);
    return b;
}

std::unique_ptr<clsBarcode2d> twoD(int32_t codeType, int32_t left)
{
    auto b = std::make_unique<clsBarcode2d>();
    b->setCodeType(codeType);
    b->setModuleWidth(15);
    b->setLeft(left);
    b->setTop(1200);
    return b;
}

int64_t writeLabels(const QString& path, int64_t& barcodeFields)
{
    const clsZPL2Settings settings;
    const auto code128 = linear(8, 700);
    const auto ean13 = linear(2, 1300);
    const auto pdf417 = twoD(0, 2500);
    const auto dataMatrix = twoD(1, 3400);
    QImage text(304, 81, QImage::Format_RGB32);
    text.fill(Qt::white);
    for (int x = 0; x < 304; x += 3)
        text.setPixel(x, x % 81, qRgb(0, 0, 0));
    const int32_t handle = modSpool::openRawJob(QStringLiteral("file:") + path, QStringLiteral("Quillory 2.0"));
    int64_t bytes = modSpool::writeRaw(handle, modZPL2::jobHeader(settings, 203, 4000, 2000));
    for (int i = 0; i < kLabels; ++i) {
        bytes += modSpool::writeRaw(handle, modZPL2::labelStart());
        bytes += modSpool::writeRaw(handle, modZPL2::lineCommand(500, 1000, 3500, 1000, 20, 203));
        bytes += modSpool::writeRaw(handle, modZPL2::outlineCommand(100, 100, 3900, 1900, 10, 203));
        bytes += modSpool::writeRaw(handle, modZPL2::pictureCommand(text, 250, 250, 1500, 400, 203));
        const QString serial = QString::number(100000 + i);
        for (const QByteArray& field : {modZPL2::barcodeCommand(*code128, "Lot^a-" + serial, 203),
                                        modZPL2::barcodeCommand(*ean13, "590123" + serial, 203),
                                        modZPL2::barcode2dCommand(*pdf417, "Serial\\" + serial + "~1", 203),
                                        modZPL2::barcode2dCommand(*dataMatrix, "SN" + serial, 203)}) {
            barcodeFields += field.count("^FS");
            bytes += modSpool::writeRaw(handle, field);
        }
        bytes += modSpool::writeRaw(handle, modZPL2::labelEnd(settings, 1));
    }
    modSpool::endRawJob(handle);
    return bytes;
}

void BM_WriteZplLabels(benchmark::State& state)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("labels.zpl"));
    int64_t bytes = 0;
    int64_t barcodeFields = 0;
    // The job's size, for the anchor's block: one run before the loop.
    bytes = writeLabels(path, barcodeFields);
    const QByteArray block(static_cast<qsizetype>(bytes), 'A');
    const std::string anchorPath = dir.filePath(QStringLiteral("anchor.bin")).toStdString();
    // Both sides in each iteration, the first swapped between iterations.
    benchAnchor::runPaired(
        state, "fwrite",
        [&](size_t) {
            barcodeFields = 0;
            bytes = writeLabels(path, barcodeFields);
        },
        [&](size_t) {
            FILE* f = std::fopen(anchorPath.c_str(), "wb");
            if (f) {
                std::fwrite(block.constData(), 1, static_cast<size_t>(block.size()), f);
                std::fclose(f);
            }
        });
    state.counters["bytes"] = static_cast<double>(bytes);
    state.counters["barcode_fields"] = static_cast<double>(barcodeFields);
    if (barcodeFields != 4 * kLabels)
        state.SkipWithError("a barcode field was not written");
}

BENCHMARK(BM_WriteZplLabels)->Unit(benchmark::kMillisecond)->Iterations(3)->UseManualTime();

} // namespace

// The barcode objects measure their readable line with the font database,
// which needs the application object.
int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    modBarcode::initializeBarcodeTables();
    return benchAnchor::runSpecified(&argc, argv);
}
