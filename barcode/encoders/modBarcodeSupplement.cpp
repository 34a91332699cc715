/*
 * Builds the 2- and 5-digit add-on symbols as module strings. The check value is not drawn: it
 * selects a parity string, which tells the shared builder which number set each digit uses.
 */
#include "barcode/encoders/modBarcodeSupplement.h"

#include "barcode/encoders/modBarcode.h"
#include "barcode/encoders/modBarcodeEanTables.h"
#include "barcode/symbologies/modBarcodeAttributes.h"
#include "core/helpers/modNumericHandler.h"
#include "platform/kvqlib/kvqBarcode.h"

namespace {

using namespace modBarcodeEanTables;

QString build(const QString& data, const QString& parity, int32_t code, bool stopAtNonDigit)
{
    QString out = modBarcodeAttributes::getStartBitPattern(code);
    const QString separator = modBarcodeAttributes::getSeparatorBitPattern(code);
    for (qsizetype i = 0; i < data.size(); ++i) {
        const QChar c = data.at(i);
        if (stopAtNonDigit && !c.isDigit())
            break;
        const int digit = c.isDigit() ? c.digitValue() : 0;
        // Positions the parity string does not cover fall to set B, so an empty parity puts the
        // whole add-on in set B.
        const bool setA = i < parity.size() && parity.at(i) == QLatin1Char('A');
        out += QString::fromLatin1(setA ? kSetA[digit] : kSetB[digit]);
        if (i + 1 < data.size())
            out += separator;
    }
    return out;
}

} // namespace

namespace modBarcodeSupplement2 {

bool initializeSupplement2EncodingTable() { return true; }

QString computeCheckDigit(const QString& data)
{
    return modBarcode::getCheckDigitText(kvqlib::getSupp2CheckDigit(data.toLatin1()));
}

QString getBarStream(const QString& data)
{
    const int32_t check = modNumericHandler::getLongFromString(computeCheckDigit(data));
    // Only 0 to 3 have an entry. Value 2 selects "BA", so the first digit comes from set B and the
    // second from set A.
    const QString parity = check >= 0 && check < 4 ? QString::fromLatin1(kSupplement2Parity[check]) : QString();
    return build(data, parity, modBarcodeAttributes::Supplement2, false);
}

} // namespace modBarcodeSupplement2

namespace modBarcodeSupplement5 {

bool initializeSupplement5EncodingTable() { return true; }

QString computeCheckDigit(const QString& data)
{
    return modBarcode::getCheckDigitText(kvqlib::getSupp5CheckDigit(data.toLatin1()));
}

QString getBarStream(const QString& data)
{
    const QString check = computeCheckDigit(data);
    // Must come before the lookup: an empty text converts to 0 and would silently select the first
    // parity entry.
    if (check.isEmpty())
        return QString();
    return build(data, QString::fromLatin1(kSupplement5Parity[check.toInt()]), modBarcodeAttributes::Supplement5, true);
}

} // namespace modBarcodeSupplement5
