#include "barcode/encoders/modBarcode2Of5.h"

#include "barcode/encoders/modBarcode.h"
#include "barcode/symbologies/modBarcodeAttributes.h"
#include "platform/kvqlib/kvqBarcode.h"

#include <algorithm>

namespace {

constexpr const char* kDigits[10] = {"NNWWN", "WNNNW", "NWNNW", "WWNNN", "NNWNW",
                                     "WNWNN", "NWWNN", "NNNWW", "WNNWN", "NWNWN"};

QString patternOf(const QString& digits)
{
    QString out;
    out.reserve(digits.size() * 5);
    for (QChar c : digits)
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
            out += QLatin1StringView(kDigits[c.unicode() - '0']);
    return out;
}

void appendRun(QString& out, QChar element, QChar module, int32_t wide, int32_t narrow)
{
    const int32_t n = element == QLatin1Char('W') ? wide : element == QLatin1Char('N') ? narrow : 0;
    for (int32_t i = 0; i < n; ++i)
        out += module;
}

} // namespace

namespace modBarcodeInterleaved2Of5 {

bool initializeInt2Of5EncodingTable() { return true; }

QString computeCheckDigit(const QString& digits)
{
    int32_t sum = 0, weight = 3;
    for (qsizetype i = digits.size() - 1; i >= 0; --i) {
        const QChar c = digits.at(i);
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
            sum += (c.unicode() - '0') * weight;
        weight = weight == 3 ? 1 : 3;
    }
    return QString::number((10 - sum % 10) % 10);
}

QString getPatternString(const QString& digits) { return patternOf(digits); }

QString getDigitsBarStream(QStringView digits, double ratio)
{
    using namespace modBarcodeAttributes;
    int32_t wide = 0, narrow = 0;
    modBarcode::getBarRatioUnits(ratio, wide, narrow);
    wide = std::max(0, wide);
    narrow = std::max(0, narrow);
    // The start and stop patterns of the attribute table as modules, made
    // again when the module counts of a wide and a narrow element change (or
    // while the table is not built yet and gave nothing).
    thread_local QString head, tail;
    thread_local int32_t headWide = -1, headNarrow = -1;
    if (wide != headWide || narrow != headNarrow || head.isEmpty()) {
        head.clear();
        tail.clear();
        modBarcode::appendPattern(head, QLatin1StringView(getStartBitPattern(Interleaved2Of5).toLatin1()), wide,
                                  narrow, true);
        modBarcode::appendPattern(tail, QLatin1StringView(getStopBitPattern(Interleaved2Of5).toLatin1()), wide,
                                  narrow, true);
        headWide = wide;
        headNarrow = narrow;
    }
    const qsizetype pairs = digits.size() / 2;
    QString out(head.size() + pairs * 2 * (2 * wide + 3 * narrow) + tail.size(), Qt::Uninitialized);
    QChar* p = out.data();
    p = std::copy(head.cbegin(), head.cend(), p);
    const QChar bar = QLatin1Char('1'), space = QLatin1Char('0');
    for (qsizetype pair = 0; pair < pairs; ++pair) {
        const QChar a = digits.at(2 * pair), b = digits.at(2 * pair + 1);
        if (a < QLatin1Char('0') || a > QLatin1Char('9') || b < QLatin1Char('0') || b > QLatin1Char('9'))
            continue;
        const char* first = kDigits[a.unicode() - '0'];
        const char* second = kDigits[b.unicode() - '0'];
        for (int k = 0; k < 5; ++k) {
            p = std::fill_n(p, first[k] == 'W' ? wide : narrow, bar);
            p = std::fill_n(p, second[k] == 'W' ? wide : narrow, space);
        }
    }
    p = std::copy(tail.cbegin(), tail.cend(), p);
    out.truncate(p - out.constData());
    return out;
}

QString getBarStream(const QString& patternString, double ratio)
{
    using namespace modBarcodeAttributes;
    int32_t wide = 0, narrow = 0;
    modBarcode::getBarRatioUnits(ratio, wide, narrow);
    const QByteArray start = getStartBitPattern(Interleaved2Of5).toLatin1(),
                     stop = getStopBitPattern(Interleaved2Of5).toLatin1();
    QString out;
    out.reserve((patternString.size() + 7) * std::max(wide, narrow));
    modBarcode::appendPattern(out, QLatin1StringView(start), wide, narrow, true);
    const qsizetype n = patternString.size();
    for (qsizetype pair = 0; pair + 10 <= n; pair += 10)
        for (qsizetype k = 0; k < 5; ++k) {
            appendRun(out, patternString.at(pair + k), QLatin1Char('1'), wide, narrow);
            appendRun(out, patternString.at(pair + 5 + k), QLatin1Char('0'), wide, narrow);
        }
    modBarcode::appendPattern(out, QLatin1StringView(stop), wide, narrow, true);
    return out;
}

} // namespace modBarcodeInterleaved2Of5

namespace modBarcodeStandard2Of5 {

bool initializeStd2Of5EncodingTable() { return true; }

QString computeCheckDigit(const QString& digits)
{
    return modBarcode::getCheckDigitText(kvqlib::getStd2Of5CheckDigit(digits.toLatin1()));
}

QString getPatternString(const QString& digits) { return patternOf(digits); }

QString getBarStream(const QString& patternString, double ratio)
{
    using namespace modBarcodeAttributes;
    int32_t wide = 0, narrow = 0;
    modBarcode::getBarRatioUnits(ratio, wide, narrow);
    QString out;
    out.reserve(patternString.size() * (wide + 2 * narrow) + 16);
    out += getStartBitPattern(Industrial2Of5);
    for (QChar element : patternString) {
        appendRun(out, element, QLatin1Char('1'), wide, narrow);
        for (int32_t i = 0; i < narrow; ++i)
            out += QLatin1Char('0');
    }
    out += getStopBitPattern(Industrial2Of5);
    return out;
}

} // namespace modBarcodeStandard2Of5
