#include "barcode/encoders/modBarcodeUpcA.h"

#include "barcode/encoders/modBarcode.h"
#include "barcode/encoders/modBarcodeEan13.h"
#include "barcode/symbologies/modBarcodeAttributes.h"
#include "core/helpers/modString.h"
#include "platform/kvqlib/kvqBarcode.h"

namespace modBarcodeUpcA {

QString refineData(const QString& data, const clsBarcodeProperties* properties)
{
    const int32_t length = modBarcodeAttributes::getMaximumLengthOfCode(modBarcodeAttributes::UpcA, properties);
    return modString::padString(modBarcode::digitsOf(data), 0, length, 0);
}

QString computeCheckDigit(const QString& data)
{
    return modBarcode::getCheckDigitText(kvqlib::getUpcACheckDigit(data.toLatin1()));
}

QString getBarStream(const QString& mainData, const clsHRTextProperties* text)
{
    QString start = modBarcodeAttributes::getStartBitPattern(modBarcodeAttributes::UpcA);
    QString centre = modBarcodeAttributes::getCenterBitPattern(modBarcodeAttributes::UpcA);
    const auto at = [&](qsizetype i) { return i < mainData.size() ? QString(mainData.at(i)) : QString(); };
    QString first = modBarcodeEan13::getEncoding(at(0), 0);
    QString last = modBarcodeEan13::getEncoding(mainData.isEmpty() ? QString() : QString(mainData.back()), 2);
    if (modBarcodeEan13::isExtendedStyle(text)) {
        start = modBarcodeEan13::markGuards(start);
        centre = modBarcodeEan13::markGuards(centre);
        first = modBarcodeEan13::markGuards(first);
        last = modBarcodeEan13::markGuards(last);
    }
    QString out = start + first;
    for (int i = 1; i <= 5; ++i)
        out += modBarcodeEan13::getEncoding(at(i), 0);
    out += centre;
    for (int i = 6; i <= 10; ++i)
        out += modBarcodeEan13::getEncoding(at(i), 2);
    return out + last + start;
}

} // namespace modBarcodeUpcA
