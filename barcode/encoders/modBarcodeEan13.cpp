#include "barcode/encoders/modBarcodeEan13.h"

#include "barcode/encoders/modBarcode.h"
#include "barcode/encoders/modBarcodeEanTables.h"
#include "barcode/symbologies/clsHRTextProperties.h"
#include "barcode/symbologies/modBarcodeAttributes.h"
#include "core/modNumericHandler.h"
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
    const auto at = [&](qsizetype i) { return i < mainData.size() ? QString(mainData.at(i)) : QString(); };
    const QString parity = getEncoding(at(0), 3);
    QString out;
    out.reserve(95);
    out += start;
    for (int i = 1; i <= 6; ++i)
        out += getEncoding(at(i), i - 1 < parity.size() && parity.at(i - 1) == QLatin1Char('A') ? 0 : 1);
    out += centre;
    for (int i = 7; i <= 12; ++i)
        out += getEncoding(at(i), 2);
    out += start;
    return out;
}

} // namespace modBarcodeEan13
