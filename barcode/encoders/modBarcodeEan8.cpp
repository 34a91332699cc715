/*
 * Builds the EAN-8 symbol as a string of modules from the attribute table's guard patterns and the
 * EAN-13 number sets, and takes the check digit from the helper library. The start pattern also
 * closes the symbol, so marking it once changes both outer guards.
 */
#include "barcode/encoders/modBarcodeEan8.h"

#include "barcode/encoders/modBarcode.h"
#include "barcode/encoders/modBarcodeEan13.h"
#include "barcode/symbologies/modBarcodeAttributes.h"
#include "platform/kvqlib/kvqBarcode.h"

namespace modBarcodeEan8 {

QString computeCheckDigit(const QString& data)
{
    return modBarcode::getCheckDigitText(kvqlib::getEan8CheckDigit(data.toLatin1()));
}

QString getBarStream(const QString& mainData, const clsHRTextProperties* text)
{
    QString start = modBarcodeAttributes::getStartBitPattern(modBarcodeAttributes::Ean8);
    QString centre = modBarcodeAttributes::getCenterBitPattern(modBarcodeAttributes::Ean8);
    if (modBarcodeEan13::isExtendedStyle(text)) {
        start = modBarcodeEan13::markGuards(start);
        centre = modBarcodeEan13::markGuards(centre);
    }
    // A position past the end gives an empty text, which getEncoding reads as 0, so short data
    // still fills all eight digit places.
    const auto at = [&](qsizetype i) { return i < mainData.size() ? QString(mainData.at(i)) : QString(); };
    QString out = start;
    for (int i = 0; i < 4; ++i)
        out += modBarcodeEan13::getEncoding(at(i), 0);
    out += centre;
    for (int i = 4; i < 8; ++i)
        out += modBarcodeEan13::getEncoding(at(i), 2);
    return out + start;
}

} // namespace modBarcodeEan8
