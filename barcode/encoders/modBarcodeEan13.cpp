#include "barcode/encoders/modBarcodeEan13.h"

#include "barcode/encoders/modBarcode.h"
#include "barcode/encoders/modBarcodeEanTables.h"
#include "barcode/symbologies/clsHRTextProperties.h"
#include "barcode/symbologies/modBarcodeAttributes.h"
#include "core/helpers/modNumericHandler.h"
#include "platform/kvqlib/kvqBarcode.h"

namespace modBarcodeEan13 {

using namespace modBarcodeEanTables;

bool initializeEan13EncodingTable() { return true; }

QString getEncoding(QChar digit, int32_t set) { return getEncoding(QString(digit), set); }

QString getEncoding(const QString& digit, int32_t set)
{
    const int32_t index = modNumericHandler::getLongFromString(digit);
    if (index < 0 || index > 9)
        return QString();
    switch (set) {
    case 0: return QString::fromLatin1(kSetA[index]);
    case 1: return QString::fromLatin1(kSetB[index]);
    case 2: return QString::fromLatin1(kSetC[index]);
    case 3: return QString::fromLatin1(kEan13Parity[index]);
    default: return QString();
    }
}

QString computeCheckDigit(const QString& data)
{
    return modBarcode::getCheckDigitText(kvqlib::getEan13CheckDigit(data.toLatin1()));
}

bool isExtendedStyle(const clsHRTextProperties* text)
{
    return text && text->isTextDisplayed() && text->getTextStyle() == 1;
}

QString markGuards(const QString& pattern)
{
    QString out = pattern;
    out.replace(QLatin1Char('1'), QLatin1Char('2'));
    return out;
}

QString getBarStream(const QString& mainData, const clsHRTextProperties* text)
{
    QString start = modBarcodeAttributes::getStartBitPattern(modBarcodeAttributes::Ean13);
    QString centre = modBarcodeAttributes::getCenterBitPattern(modBarcodeAttributes::Ean13);
    if (isExtendedStyle(text)) {
        start = markGuards(start);
        centre = markGuards(centre);
    }
    // A position beyond the data reads as the digit 0.
    const auto digit = [&](qsizetype i) {
        const QChar c = i < mainData.size() ? mainData.at(i) : QLatin1Char('0');
        return c.isDigit() ? c.digitValue() : 0;
    };
    const char* parity = kEan13Parity[digit(0)];
    QString out;
    out.reserve(95);
    out += start;
    for (int i = 1; i <= 6; ++i)
        out += QLatin1String(parity[i - 1] == 'A' ? kSetA[digit(i)] : kSetB[digit(i)]);
    out += centre;
    for (int i = 7; i <= 12; ++i)
        out += QLatin1String(kSetC[digit(i)]);
    out += start;
    return out;
}

} // namespace modBarcodeEan13
