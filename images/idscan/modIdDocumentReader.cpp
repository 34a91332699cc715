#include "images/idscan/modIdDocumentReader.h"

#include "images/idscan/modAamva.h"
#include "images/idscan/modMrz.h"

#include <ZXing/ReadBarcode.h>
#include <tesseract/baseapi.h>

#include <QTransform>
#include <memory>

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
        data.error = QStringLiteral("no licence barcode found on the scanned page");
        return data;
    }
    return modAamva::parse(text);
}

QStringList readZoneLines(const QImage& page, QString* error)
{
    if (page.isNull()) {
        if (error)
            *error = QStringLiteral("the scanned page is empty");
        return {};
    }
    auto api = std::make_unique<tesseract::TessBaseAPI>();
    if (api->Init(nullptr, "eng", tesseract::OEM_LSTM_ONLY) != 0) {
        if (error)
            *error = QStringLiteral("the OCR engine's English data could not be loaded");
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
    std::unique_ptr<char[]> text(api->GetUTF8Text());
    api->End();
    if (!text)
        return {};
    return QString::fromUtf8(text.get()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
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
