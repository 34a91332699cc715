// Writing 10,000 ZPL labels into a raw job on a file: per label the stored
// format with a line, a box outline, a 304 x 81 dot graphic field and four
// barcodes whose data changes with the label (Code 128 with lower-case
// letters and a caret, EAN-13, PDF417, Data Matrix), its recall with the
// quantity and its deletion.
//
// The anchor is a plain ZPL writer for the same label: it builds each
// label's bytes with QByteArray formatting (the job header, the stored
// format with its line, box and graphic field, whose hex it makes from the
// picture's pixels label by label; the barcode commands with the label's
// serial in their field data, the caret and the 2D symbols' bytes escaped
// as the field hex form asks, the Code 128 serial in subset C; the recall
// with the quantity and the deletion) and writes them label by label
// through a buffered FILE. The positions and sizes in dots, the same on
// every label, are its format's numbers; it does no layout and no barcode
// encoding, which a writer of one known label does not need. Its file must
// be byte for byte ours, or the benchmark fails: x_plain_zpl is then the
// cost of writing the same job through our object commands. The two run
// in turn in each iteration; all the work is on this thread (CPU time).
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

#include <algorithm>
#include <cstdio>
#include <QFile>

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

// The field hex form of data: every byte as \XX when all is true, else
// only the caret, tilde, backslash and bytes outside printable ASCII.
void appendFieldHex(QByteArray& out, const QByteArray& data, bool all)
{
    static const char hex[] = "0123456789ABCDEF";
    for (const char c : data) {
        const auto b = static_cast<unsigned char>(c);
        if (all || b < 32 || b > 126 || b == '^' || b == '~' || b == '\\') {
            out += '\\';
            out += hex[b >> 4];
            out += hex[b & 15];
        } else {
            out += c;
        }
    }
}

// The graphic field of the picture: rows of 40 bytes (320 dots), a set bit
// for a dark pixel, in hex.
void appendGraphicField(QByteArray& out, const QImage& picture)
{
    static const char hex[] = "0123456789ABCDEF";
    const int rowBytes = 40;
    out += "^FO51,51^GFA,";
    const QByteArray total = QByteArray::number(rowBytes * picture.height());
    out += total + "," + total + "," + QByteArray::number(rowBytes) + ",";
    const qsizetype at = out.size();
    out.resize(at + static_cast<qsizetype>(picture.height()) * (2 + 2 * rowBytes));
    char* p = out.data() + at;
    for (int y = 0; y < picture.height(); ++y) {
        *p++ = '\r';
        *p++ = '\n';
        const auto* line = reinterpret_cast<const QRgb*>(picture.constScanLine(y));
        for (int byte = 0; byte < rowBytes; ++byte) {
            unsigned v = 0;
            const int first = byte * 8;
            const int end = std::min(first + 8, picture.width());
            for (int x = first; x < end; ++x)
                if (qGray(line[x]) < 128)
                    v |= 0x80u >> (x - first);
            *p++ = hex[v >> 4];
            *p++ = hex[v & 15];
        }
    }
    out += "^FS\r\n";
}

// The plain writer's job: the same labels, built and written one by one.
int64_t writePlainLabels(const std::string& path, const QImage& picture)
{
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f)
        return -1;
    int64_t bytes = 0;
    const auto put = [&](const QByteArray& b) {
        bytes += static_cast<int64_t>(std::fwrite(b.constData(), 1, static_cast<size_t>(b.size()), f));
    };
    put("^XA\r\n^MCY\r\n^XZ\r\n^XA\r\n^MTD^PW812^LH0,0\r\n^PR6,6,6^MD0^PON^MNW^MMT,Y^JSN\r\n^XZ\r\n");
    QByteArray label;
    label.reserve(8192);
    for (int i = 0; i < kLabels; ++i) {
        const QByteArray serial = QByteArray::number(100000 + i);
        label = "^XA\r\n^DFR:QL2_FMT.ZPL\r\n^FO100,201^GB613,4,4^FS\r\n^FO19,19^GB773,367,2,B,0^FS\r\n";
        appendGraphicField(label, picture);
        label += "^FO139,142^BY2,3.0^BCN,70,N,N,N,N^FH\\^FD>:";
        appendFieldHex(label, "Lot^a-", false);
        label += ">5" + serial + "^FS\r\n";
        label += "^FO148,264^BY3,3.0^BEN,70,N,N^FH\\^FD";
        appendFieldHex(label, "590123" + serial, false);
        label += "^FS\r\n^FO514,250^BY3^B7N,9,0,1,,N^FH\\^FD";
        appendFieldHex(label, "Serial\\" + serial + "~1", true);
        label += "^FS\r\n^FO696,250^BXN,3,200,1,0,6,,2^FH\\^FD";
        appendFieldHex(label, "SN" + serial, true);
        label += "^FS\r\n^XZ\r\n^XA\r\n^XFR:QL2_FMT.ZPL\r\n^PQ" + QByteArray::number(1) +
                 ",0,0,N\r\n^XZ\r\n^XA\r\n^IDR:QL2_FMT.ZPL\r\n^XZ\r\n";
        put(label);
    }
    return std::fclose(f) == 0 ? bytes : -1;
}

QByteArray fileBytes(const QString& path)
{
    QFile in(path);
    return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray();
}

QImage picture()
{
    QImage text(304, 81, QImage::Format_RGB32);
    text.fill(Qt::white);
    for (int x = 0; x < 304; x += 3)
        text.setPixel(x, x % 81, qRgb(0, 0, 0));
    return text;
}

int64_t writeLabels(const QString& path, int64_t& barcodeFields)
{
    const clsZPL2Settings settings;
    const auto code128 = linear(8, 700);
    const auto ean13 = linear(2, 1300);
    const auto pdf417 = twoD(0, 2500);
    const auto dataMatrix = twoD(1, 3400);
    const QImage text = picture();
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
    const QString plainPath = dir.filePath(QStringLiteral("plain.zpl"));
    const std::string plainFile = plainPath.toStdString();
    const QImage text = picture();
    int64_t bytes = 0;
    int64_t plainBytes = 0;
    int64_t barcodeFields = 0;
    bool same = true;
    const auto compare = [&] { same = same && plainBytes == bytes && fileBytes(plainPath) == fileBytes(path); };
    bytes = writeLabels(path, barcodeFields);
    plainBytes = writePlainLabels(plainFile, text);
    compare();
    // Both sides in each iteration, the first swapped between iterations.
    benchAnchor::runPaired(
        state, "plain_zpl",
        [&](size_t) {
            barcodeFields = 0;
            bytes = writeLabels(path, barcodeFields);
        },
        [&](size_t) { plainBytes = writePlainLabels(plainFile, text); });
    benchAnchor::setTarget(state, "plain_zpl", 1.3);
    compare();
    state.counters["bytes"] = static_cast<double>(bytes);
    state.counters["barcode_fields"] = static_cast<double>(barcodeFields);
    if (barcodeFields != 4 * kLabels)
        state.SkipWithError("a barcode field was not written");
    else if (!same)
        state.SkipWithError("the plain writer wrote other bytes than the job");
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
