/*
 * Encodes digits as MSI in two stages: getPatternString writes eight wide or narrow elements per
 * digit, and getBarStream frames them with the start and stop patterns and expands them to the
 * requested ratio. The check digit is computed separately and is not added here, so the caller
 * must append it to the data before the pattern is made.
 */
#include "barcode/encoders/modBarcodeMSI.h"

#include "barcode/encoders/modBarcode.h"
#include "barcode/symbologies/modBarcodeAttributes.h"

namespace modBarcodeMSI {
namespace {

constexpr const char* kPatterns[10] = {
    "NWNWNWNW", "NWNWNWWN", "NWNWWNNW", "NWNWWNWN", "NWWNNWNW",
    "NWWNNWWN", "NWWNWNNW", "NWWNWNWN", "WNNWNWNW", "WNNWNWWN",
};

int32_t digit(QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9') ? c.unicode() - '0' : -1; }

} // namespace

bool initializeMSIEncodingTable() { return true; }

int32_t getDigitIndex(const QString& text) { return text.size() == 1 ? digit(text.at(0)) : -1; }

QString refineData(const QString& data) { return modBarcode::digitsOf(data); }

void getMod10Sums(const QString& data, int32_t& evenSum, int32_t& doubledSum)
{
    evenSum = 0;
    doubledSum = 0;
    // Doubling a number digit by digit from the right: each digit gives
    // (2d + carry) mod 10 and carries 1 from 5 on; the final carry is a
    // leading 1. The digit sum is exact for any length.
    int32_t carry = 0;
    int32_t position = 1;
    for (qsizetype i = data.size() - 1; i >= 0; --i, ++position) {
        const int32_t d = digit(data.at(i));
        // A skipped character still takes up a position, so the alternation is right only for data
        // already reduced to digits.
        if (d < 0)
            continue;
        if (position % 2 == 0) {
            evenSum += d;
        } else {
            const int32_t twice = 2 * d + carry;
            doubledSum += twice % 10;
            carry = twice / 10;
        }
    }
    doubledSum += carry;
}

// For "123456" the even positions give 5 + 3 + 1 = 9 and twice 246 is 492 with digit sum 15. The
// total 24 needs 6 to reach the next ten; the outer remainder gives 0 when the total is already a
// multiple of ten.
QString computeMod10CheckDigit(const QString& data)
{
    if (data.isEmpty())
        return QString();
    int32_t e = 0, d = 0;
    getMod10Sums(data, e, d);
    return QString::number((10 - (e + d) % 10) % 10);
}

QString getPatternString(const QString& data)
{
    QString out;
    out.reserve(data.size() * 8);
    for (QChar c : data)
        if (const int32_t d = digit(c); d >= 0)
            out += QLatin1StringView(kPatterns[d]);
    return out;
}

QString getBarStream(const QString& patternString, double ratio)
{
    using namespace modBarcodeAttributes;
    int32_t wide = 0, narrow = 0;
    modBarcode::getBarRatioUnits(ratio, wide, narrow);
    const QByteArray start = getStartBitPattern(Msi).toLatin1(), stop = getStopBitPattern(Msi).toLatin1();
    const QByteArray pattern = patternString.toLatin1();
    // At least 1, since a step of 0 would keep the loop below from ending.
    const qsizetype per = std::max(1, getTotalBarsInChar(Msi));
    QString out;
    out.reserve((pattern.size() + 5) * std::max(wide, narrow));
    modBarcode::appendPattern(out, QLatin1StringView(start), wide, narrow, true);
    for (qsizetype at = 0; at < pattern.size(); at += per)
        modBarcode::appendPattern(out, QLatin1StringView(pattern).mid(at, per), wide, narrow, true);
    modBarcode::appendPattern(out, QLatin1StringView(stop), wide, narrow, true);
    return out;
}

} // namespace modBarcodeMSI
