/*
 * Turns a ZIP code into a string of tall and short bars by way of a pattern of ones and zeros. The
 * check digit is not added by getPatternString, so the caller must append it to the refined digits
 * first.
 */
#include "barcode/encoders/modBarcodePostnet.h"

#include "barcode/encoders/modBarcode.h"
#include "core/helpers/modString.h"
#include "platform/kvqlib/kvqBarcode.h"

namespace modBarcodePostnet {
namespace {

constexpr const char* kPatterns[10] = {"11000", "00011", "00101", "00110", "01001",
                                       "01010", "01100", "10001", "10010", "10100"};

} // namespace

bool initializePostNetEncodingTable() { return true; }

QString refineData(const QString& raw)
{
    const QString digits = modString::filterNumbers(raw);
    const qsizetype n = digits.size();
    // The length picks the next larger form: seven digits are filled to nine, while twelve are cut
    // to 11.
    const int32_t target = n <= 5 ? 5 : n <= 9 ? 9 : 11;
    return modString::padString(digits, 0, target, 0);
}

QString computeCheckDigit(const QString& refined)
{
    return modBarcode::getCheckDigitText(kvqlib::getPostnetCheckDigit(refined.toLatin1()));
}

QString getPatternString(const QString& digits)
{
    QString out;
    out.reserve(digits.size() * 5);
    for (QChar c : digits)
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
            out += QLatin1StringView(kPatterns[c.unicode() - '0']);
    return out;
}

// The digit 5 has the pattern "01010" and gives "4343434" with its frame bars.
QString getBarStream(const QString& patternString)
{
    QString out;
    out.reserve(patternString.size() + 2);
    out += QLatin1Char('4');
    for (QChar c : patternString)
        out += c == QLatin1Char('1') ? QLatin1Char('4') : QLatin1Char('3');
    out += QLatin1Char('4');
    return out;
}

} // namespace modBarcodePostnet
