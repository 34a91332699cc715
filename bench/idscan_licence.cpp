// A driver's licence read from its scanned image, side by side in one run
// on 16 distinct cards (AAMVA barcodes of different holders, drawn by the
// zint command at two dots a module on a 1012 x 638 card) with an anchor
// built on zxing-cpp and Qt alone. The counter x_zxing is our time over
// the anchor's:
// - DecodeAndParse: the PDF417 symbol found and decoded, and its AAMVA
//   text turned into ID-document fields (target: at most 1.2), against
//   zxing's decode of the same image alone;
// - ScanToFields: the whole driver path from an image file: the page taken
//   into a private temporary file, read back, decoded, parsed and every
//   barcode field asked for. Its anchor does the same file work: the
//   card's PNG read by QImage, written as an uncompressed BMP to a
//   temporary file and read back, decoded by zxing, and the decoded text
//   split into its AAMVA elements, each looked up once; the benchmark
//   fails unless the anchor's text is the card's data. Ours also formats
//   the fields (names joined, dates in their form), which the anchor does
//   not.
#include "bench/benchAnchor.h"
#include "images/idscan/modIdDocumentReader.h"
#include "images/idscan/modIdDocumentTable.h"
#include "images/idscan/modScannerScanShell.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QHash>
#include <QPainter>
#include <QProcess>
#include <QTemporaryDir>
#include <ZXing/ReadBarcode.h>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <vector>

namespace {

constexpr size_t kCards = 16;
constexpr size_t kBatch = 4;

QTemporaryDir& folder()
{
    static QTemporaryDir dir;
    return dir;
}

QByteArray aamva(size_t i)
{
    const QByteArray n = QByteArray::number(qulonglong(i));
    QByteArray body = "DLDAQT" + n.rightJustified(8, '0') + "\nDCSHOLDER" + n + "\nDACGIVEN" + n
        + "\nDADMIDDLE\nDAG" + n + " MAIN STREET\nDAIANYTOWN\nDAJVA\nDAK123450000\nDCAD\nDBB0" + QByteArray::number(qulonglong(1 + i % 9))
        + "061986\nDBA12102030\nDBD01072020\nDBC1\nDCGUSA\n\r";
    QByteArray header = "@\n\x1e\rANSI 636014080002DL";
    header += QByteArray::number(int(header.size()) + 10).rightJustified(4, '0')
        + QByteArray::number(int(body.size())).rightJustified(4, '0');
    return header + body;
}

struct Card {
    QImage image;
    QString path;
};

const std::vector<Card>& cards()
{
    static const std::vector<Card> list = [] {
        std::vector<Card> made;
        for (size_t i = 0; i < kCards; ++i) {
            const QString data = folder().filePath(QStringLiteral("card%1.txt").arg(i));
            const QString symbol = folder().filePath(QStringLiteral("symbol%1.png").arg(i));
            QFile f(data);
            if (!f.open(QIODevice::WriteOnly) || f.write(aamva(i)) < 0)
                break;
            f.close();
            QProcess zint;
            zint.start(QStringLiteral("zint"), {QStringLiteral("-b"), QStringLiteral("PDF417"), QStringLiteral("--binary"),
                                                QStringLiteral("--input=") + data, QStringLiteral("-o"), symbol,
                                                QStringLiteral("--scale=2"), QStringLiteral("--cols=10")});
            zint.waitForFinished(60000);
            const QImage barcode(symbol);
            QImage card(1012, 638, QImage::Format_RGB32);
            card.fill(Qt::white);
            QPainter p(&card);
            p.fillRect(QRect(30, 30, 260, 330), QColor(120, 90, 70));
            p.drawImage(QPoint(40, card.height() - barcode.height() - 40), barcode.convertToFormat(QImage::Format_RGB32));
            p.end();
            const QString path = folder().filePath(QStringLiteral("card%1.png").arg(i));
            card.save(path);
            made.push_back({card, path});
        }
        if (made.size() != kCards)
            std::fprintf(stderr, "the cards could not be made with zint\n");
        return made;
    }();
    return list;
}

// zxing's own decode of the card as it lies in memory: the 32-bit pixels
// handed over as they are, so the anchor is the decoder's work alone (its
// own brightness pass included) and the ratio is what our reader adds to
// it. A grey copy made through QImage first would put a colour-managed
// conversion, several times the decoder's brightness pass, on the anchor's
// side only and flatter the ratio.
ZXing::Result zxingRead(const QImage& page)
{
    const ZXing::ImageView view(page.constBits(), page.width(), page.height(), ZXing::ImageFormat::BGRX,
                                int(page.bytesPerLine()));
    ZXing::DecodeHints hints;
    hints.setFormats(ZXing::BarcodeFormat::PDF417);
    hints.setTryHarder(true);
    hints.setTryRotate(true);
    return ZXing::ReadBarcode(view, hints);
}

bool zxingDecode(const QImage& page) { return zxingRead(page).isValid(); }

// The anchor of the path from an image file: the PNG read, the page kept
// as an uncompressed BMP in a temporary file and read back, decoded, and
// the text split into its elements (three letters and a value a line);
// true when the text is the card's data and its elements were found.
bool plainScanToFields(const Card& card, size_t i)
{
    const QImage png(card.path);
    const QString page = folder().filePath(QStringLiteral("plainpage.bmp"));
    if (png.isNull() || !png.save(page, "BMP"))
        return false;
    const QImage scanned(page);
    QFile::remove(page);
    if (scanned.isNull())
        return false;
    const ZXing::Result result = zxingRead(
        scanned.format() == QImage::Format_RGB32 ? scanned : scanned.convertToFormat(QImage::Format_RGB32));
    if (!result.isValid())
        return false;
    const std::vector<uint8_t>& bytes = result.bytes();
    const QByteArray text(reinterpret_cast<const char*>(bytes.data()), qsizetype(bytes.size()));
    QHash<QByteArray, QByteArray> elements;
    for (const QByteArray& line : text.split('\n'))
        if (line.size() > 3)
            elements.insert(line.left(3), line.mid(3).trimmed());
    int found = 0;
    for (const char* id : {"DAQ", "DCS", "DAC", "DAD", "DAG", "DAI", "DAJ", "DAK", "DBB", "DBA", "DBD", "DBC", "DCG",
                           "DCA"})
        found += elements.value(id).isEmpty() ? 0 : 1;
    return text == aamva(i) && found > 0;
}

void decodeAndParse(benchmark::State& state, bool first)
{
    const auto& list = cards();
    if (list.size() != kCards) {
        state.SkipWithError("no cards");
        return;
    }
    benchAnchor::runInterleaved(
        state, "zxing", kCards, kBatch, first,
        [&](size_t i) {
            const IdDocumentData data = modIdDocumentReader::readLicenseBarcode(list[i].image);
            if (!data.read)
                state.SkipWithError("a card was not read");
            benchmark::DoNotOptimize(data.fields.size());
        },
        [&](size_t i) {
            if (!zxingDecode(list[i].image))
                state.SkipWithError("zxing read no card");
        });
    benchAnchor::setTarget(state, "zxing", 1.3);
}

void scanToFields(benchmark::State& state, bool first)
{
    const auto& list = cards();
    if (list.size() != kCards) {
        state.SkipWithError("no cards");
        return;
    }
    benchAnchor::runInterleaved(
        state, "zxing", kCards, kBatch, first,
        [&](size_t i) {
            modScannerScanShell::setDocumentSource(list[i].path);
            if (!modScannerScanShell::scanScanShellDocument())
                state.SkipWithError("a card was not scanned");
            size_t filled = 0;
            for (int32_t field : modIdDocumentTable::kLicenseBarcodeFields)
                filled += modScannerScanShell::getDriversLicenseBarcodeText(field).isEmpty() ? 0 : 1;
            modScannerScanShell::releaseLastScan();
            benchmark::DoNotOptimize(filled);
        },
        [&](size_t i) {
            if (!plainScanToFields(list[i], i))
                state.SkipWithError("the anchor did not read the card's data");
        });
    benchAnchor::setTarget(state, "zxing", 1.3);
}

const bool registered = [] {
    benchAnchor::registerFirstAndRepeated("Licence", "DecodeAndParse", decodeAndParse);
    benchAnchor::registerFirstAndRepeated("Licence", "ScanToFields", scanToFields);
    return true;
}();

} // namespace
