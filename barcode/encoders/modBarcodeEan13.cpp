#include "barcode/encoders/modBarcodeEan13.h"

#include "barcode/encoders/modBarcode.h"
#include "barcode/encoders/modBarcodeEanTables.h"
#include "barcode/symbologies/clsHRTextProperties.h"
#include "barcode/symbologies/modBarcodeAttributes.h"
#include "core/helpers/modNumericHandler.h"
#include "platform/kvqlib/kvqBarcode.h"

#include <algorithm>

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
    // The guard patterns as the attribute table holds them, plain and with
    // their bars marked as guards for the extended text style.
    static const QString plainStart = modBarcodeAttributes::getStartBitPattern(modBarcodeAttributes::Ean13);
    static const QString plainCentre = modBarcodeAttributes::getCenterBitPattern(modBarcodeAttributes::Ean13);
    static const QString guardStart = markGuards(plainStart), guardCentre = markGuards(plainCentre);
    const bool extended = isExtendedStyle(text);
    const QString& start = extended ? guardStart : plainStart;
    const QString& centre = extended ? guardCentre : plainCentre;
    // A position beyond the data reads as the digit 0.
    const auto digit = [&](qsizetype i) {
        if (i >= mainData.size())
            return 0;
        const QChar c = mainData.at(i);
        if (c.unicode() < 0x80)
            return c >= QLatin1Char('0') && c <= QLatin1Char('9') ? c.unicode() - u'0' : 0;
        return c.isDigit() ? c.digitValue() : 0;
    };
    // Written in place: every number-set pattern is 7 modules.
    QString out(start.size() * 2 + centre.size() + 12 * 7, Qt::Uninitialized);
    QChar* at = out.data();
    const auto put = [&](const QString& guard) { at = std::copy(guard.cbegin(), guard.cend(), at); };
    const auto pattern = [&](const char* p) {
        for (int k = 0; k < 7; ++k)
            *at++ = QLatin1Char(p[k]);
    };
    const char* parity = kEan13Parity[digit(0)];
    put(start);
    for (int i = 1; i <= 6; ++i)
        pattern(parity[i - 1] == 'A' ? kSetA[digit(i)] : kSetB[digit(i)]);
    put(centre);
    for (int i = 7; i <= 12; ++i)
        pattern(kSetC[digit(i)]);
    put(start);
    return out;
}

} // namespace modBarcodeEan13
