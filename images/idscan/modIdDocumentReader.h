#pragma once
// Reading a scanned ID document: the PDF417 barcode of a driver's licence
// (decoded with zxing-cpp, in a module loaded on first use) and the
// machine-readable zone of a passport (read with Tesseract from Debian's
// English data, its library opened on first use), and cutting a region
// such as the portrait out of the page.
#include "images/idscan/IdDocumentData.h"
#include "images/idscan/modIdDocumentTable.h"

#include <QImage>
#include <QStringList>

namespace modIdDocumentReader {

// The AAMVA fields of the licence's barcode; an image without a readable
// PDF417 symbol, or whose symbol holds no licence, is an error.
IdDocumentData readLicenseBarcode(const QImage& page);
// The text of the PDF417 symbol found (empty when none); empty with the
// reason when the barcode module cannot be loaded.
QString decodePdf417(const QImage& page, QString* error = nullptr);

// The lines of text Tesseract reads in the lower part of the page, limited
// to the characters of a machine-readable zone; empty with the reason
// when the OCR engine's library or its English data cannot be loaded.
QStringList readZoneLines(const QImage& page, QString* error = nullptr);
// The passport's zone: read as the page lies, else turned half round.
IdDocumentData readPassportZone(const QImage& page);

QImage cropRegion(const QImage& page, const modIdDocumentTable::PageRegion& region);
// The portrait within the region: its tallest band of rows free of a
// barcode's or print's stripes, trimmed to what is not the card's light
// background; null when nothing there is a picture (a card's back).
QImage cropPortrait(const QImage& page, const modIdDocumentTable::PageRegion& region);

} // namespace modIdDocumentReader
