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

QString computeCheckDigit(const QString& digits) { return QString(checkDigitOf(digits)); }

QString getPatternString(const QString& digits) { return patternOf(digits); }

QChar checkDigitOf(QStringView digits)
{
    int32_t sum = 0, weight = 3;
    for (qsizetype i = digits.size() - 1; i >= 0; --i) {
        const QChar c = digits.at(i);
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
            sum += (c.unicode() - '0') * weight;
        weight = weight == 3 ? 1 : 3;
    }
    return QChar(u'0' + (10 - sum % 10) % 10);
}

namespace {

// The modules of the start and stop patterns and of each of the 100 digit
// pairs at one ratio's module counts, made once for those counts: a symbol
// is then its pairs' modules copied one after another. Pairs are kept only
// while they are short (a ratio's counts can make a wide element of
// hundreds of modules); longer ones are written element by element.
struct PairModules {
    int32_t wide = -1, narrow = -1;
    QString head, tail;
    qsizetype pairLength = 0;
    QString pairs; // 100 x pairLength, or empty when too long
};

constexpr qsizetype kLongestKeptPair = 64;

const PairModules& pairModules(int32_t wide, int32_t narrow)
{
    using namespace modBarcodeAttributes;
    thread_local PairModules kept;
    // Made again when the counts change, or while the attribute table is
    // not built yet and gave no start pattern.
    if (kept.wide == wide && kept.narrow == narrow && !kept.head.isEmpty())
        return kept;
    kept = PairModules();
    modBarcode::appendPattern(kept.head, QLatin1StringView(getStartBitPattern(Interleaved2Of5).toLatin1()), wide,
                              narrow, true);
    modBarcode::appendPattern(kept.tail, QLatin1StringView(getStopBitPattern(Interleaved2Of5).toLatin1()), wide,
                              narrow, true);
    kept.wide = wide;
    kept.narrow = narrow;
    kept.pairLength = 2 * (2 * qsizetype(wide) + 3 * qsizetype(narrow));
    if (kept.pairLength <= kLongestKeptPair) {
        kept.pairs.resize(100 * kept.pairLength);
        QChar* p = kept.pairs.data();
        for (int first = 0; first < 10; ++first)
            for (int second = 0; second < 10; ++second)
                for (int k = 0; k < 5; ++k) {
                    p = std::fill_n(p, kDigits[first][k] == 'W' ? wide : narrow, QLatin1Char('1'));
                    p = std::fill_n(p, kDigits[second][k] == 'W' ? wide : narrow, QLatin1Char('0'));
                }
    }
    return kept;
}

} // namespace

QString getDigitsBarStream(QStringView digits, double ratio)
{
    int32_t wide = 0, narrow = 0;
    modBarcode::getBarRatioUnits(ratio, wide, narrow);
    wide = std::max(0, wide);
    narrow = std::max(0, narrow);
    const PairModules& kept = pairModules(wide, narrow);
    const qsizetype pairs = digits.size() / 2;
    QString out(kept.head.size() + pairs * kept.pairLength + kept.tail.size(), Qt::Uninitialized);
    QChar* p = out.data();
    p = std::copy(kept.head.cbegin(), kept.head.cend(), p);
    const QChar bar = QLatin1Char('1'), space = QLatin1Char('0');
    for (qsizetype pair = 0; pair < pairs; ++pair) {
        const QChar a = digits.at(2 * pair), b = digits.at(2 * pair + 1);
        if (a < QLatin1Char('0') || a > QLatin1Char('9') || b < QLatin1Char('0') || b > QLatin1Char('9'))
            continue;
        if (!kept.pairs.isEmpty()) {
            const QChar* from = kept.pairs.constData() + (10 * (a.unicode() - '0') + (b.unicode() - '0')) * kept.pairLength;
            p = std::copy(from, from + kept.pairLength, p);
            continue;
        }
        const char* first = kDigits[a.unicode() - '0'];
        const char* second = kDigits[b.unicode() - '0'];
        for (int k = 0; k < 5; ++k) {
            p = std::fill_n(p, first[k] == 'W' ? wide : narrow, bar);
            p = std::fill_n(p, second[k] == 'W' ? wide : narrow, space);
        }
    }
    p = std::copy(kept.tail.cbegin(), kept.tail.cend(), p);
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
