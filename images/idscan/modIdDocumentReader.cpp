#include "images/idscan/modIdDocumentReader.h"

#include "images/idscan/modAamva.h"
#include "images/idscan/modMrz.h"

#include <ZXing/ReadBarcode.h>
#include <tesseract/baseapi.h>
#include <tesseract/resultiterator.h>

#include <QTransform>
#include <cmath>
#include <memory>
#include <vector>

namespace modIdDocumentReader {

QString decodePdf417(const QImage& page)
{
    if (page.isNull())
        return {};
    const QImage grey = page.convertToFormat(QImage::Format_Grayscale8);
    const ZXing::ImageView view(grey.constBits(), grey.width(), grey.height(), ZXing::ImageFormat::Lum,
                                int(grey.bytesPerLine()));
    ZXing::DecodeHints hints;
    hints.setFormats(ZXing::BarcodeFormat::PDF417);
    hints.setTryHarder(true);
    hints.setTryRotate(true);
    const ZXing::Result result = ZXing::ReadBarcode(view, hints);
    if (!result.isValid())
        return {};
    const auto& bytes = result.bytes();
    return QString::fromLatin1(reinterpret_cast<const char*>(bytes.data()), qsizetype(bytes.size()));
}

IdDocumentData readLicenseBarcode(const QImage& page)
{
    const QString text = decodePdf417(page);
    if (text.isEmpty()) {
        IdDocumentData data;
        data.error = QStringLiteral("No licence barcode was found on the scanned page.");
        return data;
    }
    return modAamva::parse(text);
}

namespace {

// The OCR engine reads a filler chevron of the zone as "K" now and then,
// or as "<" and "K" on top of each other. A "K" has a stem: a column in
// the left third of its box dark over most of its height; a chevron has
// none.
bool hasStem(const QImage& grey, const QRect& box)
{
    const QRect r = box.intersected(grey.rect());
    if (r.width() < 2 || r.height() < 4)
        return false;
    for (int x = r.left(); x <= r.left() + r.width() / 3; ++x) {
        int dark = 0;
        for (int y = r.top(); y <= r.bottom(); ++y)
            dark += grey.constScanLine(y)[x] < 128 ? 1 : 0;
        if (dark >= r.height() * 4 / 5)
            return true;
    }
    return false;
}

struct Symbol {
    QChar c;
    QRect box;
};

// The zone is set at a fixed pitch: a line spans 44 cells, and each
// symbol goes to the cell its centre falls in; of two in one cell the one
// nearer the cell's centre stands. A cell left empty is a filler.
QString lineText(const std::vector<Symbol>& symbols, const QImage& grey)
{
    constexpr int kCells = 44;
    const int left = symbols.front().box.left();
    const int right = symbols.back().box.right();
    const double pitch = double(right - left + 1) / kCells;
    if (symbols.size() < kCells / 2 || pitch <= 0) {
        QString text;
        for (const Symbol& s : symbols)
            text += s.c;
        return text;
    }
    QString text(kCells, QLatin1Char('<'));
    std::vector<double> distance(kCells, pitch);
    for (const Symbol& s : symbols) {
        const QChar c = s.c == QLatin1Char('K') && !hasStem(grey, s.box) ? QLatin1Char('<') : s.c;
        const double centre = (s.box.left() + s.box.right()) / 2.0 - left;
        const int cell = qBound(0, int(centre / pitch), kCells - 1);
        const double off = std::abs(centre - (cell + 0.5) * pitch);
        if (off < distance[cell]) {
            distance[cell] = off;
            text[cell] = c;
        }
    }
    return text;
}

} // namespace

QStringList readZoneLines(const QImage& page, QString* error)
{
    if (page.isNull()) {
        if (error)
            *error = QStringLiteral("There is no scanned page to read.");
        return {};
    }
    auto api = std::make_unique<tesseract::TessBaseAPI>();
    if (api->Init(nullptr, "eng", tesseract::OEM_LSTM_ONLY) != 0) {
        if (error)
            *error = QStringLiteral("The OCR engine's English data could not be loaded.");
        return {};
    }
    api->SetVariable("tessedit_char_whitelist", "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789<");
    api->SetVariable("load_system_dawg", "0");
    api->SetVariable("load_freq_dawg", "0");
    api->SetPageSegMode(tesseract::PSM_SINGLE_BLOCK);
    // The zone fills the lowest part of the data page.
    const int top = page.height() * 3 / 5;
    const QImage zone = page.copy(0, top, page.width(), page.height() - top).convertToFormat(QImage::Format_Grayscale8);
    api->SetImage(zone.constBits(), zone.width(), zone.height(), 1, int(zone.bytesPerLine()));
    api->SetSourceResolution(300);
    QStringList lines;
    if (api->Recognize(nullptr) == 0) {
        std::unique_ptr<tesseract::ResultIterator> it(api->GetIterator());
        std::vector<Symbol> symbols;
        if (it) {
            do {
                if (it->IsAtBeginningOf(tesseract::RIL_TEXTLINE) && !symbols.empty()) {
                    lines << lineText(symbols, zone);
                    symbols.clear();
                }
                std::unique_ptr<char[]> text(it->GetUTF8Text(tesseract::RIL_SYMBOL));
                int l = 0, t = 0, r = 0, b = 0;
                if (text && it->BoundingBox(tesseract::RIL_SYMBOL, &l, &t, &r, &b)) {
                    const QString s = QString::fromUtf8(text.get());
                    if (!s.isEmpty())
                        symbols.push_back({s.front(), QRect(QPoint(l, t), QPoint(r - 1, b - 1))});
                }
            } while (it->Next(tesseract::RIL_SYMBOL));
        }
        if (!symbols.empty())
            lines << lineText(symbols, zone);
    }
    api->End();
    return lines;
}

IdDocumentData readPassportZone(const QImage& page)
{
    QString error;
    IdDocumentData data = modMrz::parse(readZoneLines(page, &error));
    if (data.read || !error.isEmpty()) {
        if (!error.isEmpty())
            data.error = error;
        return data;
    }
    IdDocumentData turned = modMrz::parse(readZoneLines(page.transformed(QTransform().rotate(180)), &error));
    return turned.read ? turned : data;
}

QImage cropRegion(const QImage& page, const modIdDocumentTable::PageRegion& region)
{
    if (page.isNull())
        return {};
    const QRect r(int(page.width() * region.left), int(page.height() * region.top), int(page.width() * region.width),
                  int(page.height() * region.height));
    return page.copy(r.intersected(page.rect()));
}

} // namespace modIdDocumentReader
