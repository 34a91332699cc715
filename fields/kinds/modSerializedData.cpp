/*
 * Does counting arithmetic directly on texts in several number systems, so that limits and terms
 * may exceed 64 bits. sequenceTerm orders the limits, reduces the offset to the range, adds or
 * subtracts it and lets wrapText bring an overshoot back. decimalSequenceTerm does the same in
 * integers for short plain decimals. Positional systems have a zero symbol, while in bijective
 * ones the first symbol is worth 1; much of the code branches on that difference.
 */
#include "fields/kinds/modSerializedData.h"

#include "core/helpers/modString.h"
#include "fields/kinds/clsVFSerialNumber.h"
#include "platform/runtime/rtError.h"
#include "platform/runtime/rtVariant.h"
#include "texts/modCLShare.h"

#include <array>
#include <stdexcept>

namespace modSerializedData {
namespace {

constexpr std::array<const char*, 9> kSymbols = {
    "0123456789",
    "ABCDEFGHIJKLMNOPQRSTUVWXYZ",
    "abcdefghijklmnopqrstuvwxyz",
    "01",
    "01234567",
    "0123456789ABCDEF",
    "0123456789abcdef",
    "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ",
    "0123456789abcdefghijklmnopqrstuvwxyz",
};

// Indexed by code like kSymbols, but it ends at code 6; getMaximumText computes the later ones.
constexpr std::array<const char*, 7> kMaximumTexts = {
    "2147483647", "FXSHRXW", "fxshrxw", "1111111111111111111111111111111", "17777777777", "7FFFFFFF", "7fffffff",
};

// Starts with a minus, so isNegative is true for it: test for this text before treating a leading
// minus as a sign.
const QString kBijectiveZero = QStringLiteral("-0-");

// A character not among the symbols counts as the first one.
int32_t indexOf(const QString& symbols, QChar c)
{
    const qsizetype at = symbols.indexOf(c);
    return at < 0 ? 0 : static_cast<int32_t>(at);
}

bool isNegative(const QString& text) { return text.startsWith(u'-'); }

bool equalText(const QString& a, const QString& b) { return QString::compare(a, b, Qt::CaseInsensitive) == 0; }

// Stops an empty set before its size becomes a divisor in add; incrementText and decrementText
// catch the exception.
void requireSymbols(const QString& symbols)
{
    if (symbols.isEmpty())
        throw std::invalid_argument("no symbols");
}

QString add(int32_t code, const QString& symbols, QString a, QString b);

QString subtract(int32_t code, const QString& symbols, QString a, QString b)
{
    const bool bijective = !isPositional(code);
    if (bijective && b == kBijectiveZero)
        return a;
    if (isNegative(b))
        return add(code, symbols, a, b.mid(1));
    if (equalText(a, b))
        return getZeroText(code);
    requireSymbols(symbols);
    if (!bijective) {
        // compareText ranks by length first, so leading zeros would make 007 exceed 12.
        a = modString::removeLeadingZeros(a);
        b = modString::removeLeadingZeros(b);
    }
    QString sign;
    // The loop needs the larger text first, so 3 - 5 is worked as 5 - 3 with a minus put in front.
    if (getGreaterText(symbols, a, b) != a) {
        swapText(a, b);
        sign = QStringLiteral("-");
    }
    const int32_t base = static_cast<int32_t>(symbols.size());
    qsizetype i = a.size();
    qsizetype j = b.size();
    int32_t borrow = 0;
    QString digits;
    while (i > 0) {
        int32_t s = borrow;
        // A bijective symbol is worth its index plus 1. For C - A the indexes give 2 - (0 + 1) =
        // 1, which is B.
        if (j > 0)
            s += indexOf(symbols, b.at(j - 1)) + (bijective ? 1 : 0);
        int32_t x = indexOf(symbols, a.at(i - 1)) - s;
        if (x < 0) {
            x += base;
            borrow = 1;
        } else {
            borrow = 0;
        }
        digits.prepend(symbols.at(x));
        --i;
        --j;
        // Nothing is left to take away, so the rest of a is kept: 129 - 4 yields the digit 5
        // behind 12.
        if (borrow == 0 && j <= 0 && i > 0)
            return sign + a.left(i) + digits;
    }
    if (bijective) {
        // A borrow left over has used up the leading symbol: AA - A produces ZZ, and dropping the
        // first leaves Z, as 27 - 1 = 26.
        if (borrow > 0)
            digits.remove(0, 1);
    } else {
        digits = modString::removeLeadingZeros(digits);
    }
    return sign + digits;
}

QString add(int32_t code, const QString& symbols, QString a, QString b)
{
    const bool bijective = !isPositional(code);
    if (bijective && b == kBijectiveZero)
        return a;
    if (isNegative(b))
        return subtract(code, symbols, a, b.mid(1));
    requireSymbols(symbols);
    if (!bijective) {
        a = modString::removeLeadingZeros(a);
        b = modString::removeLeadingZeros(b);
        // With the longer number in a, the first loop covers every digit, and the second has work
        // only in bijective systems.
        if (a.size() < b.size())
            swapText(a, b);
    }
    const int32_t base = static_cast<int32_t>(symbols.size());
    qsizetype i = a.size();
    qsizetype j = b.size();
    int32_t carry = 0;
    QString digits;
    while (i > 0) {
        int32_t s = indexOf(symbols, a.at(i - 1)) + carry;
        // Z + A gives 25 + 0 + 1 = 26, so symbol A with carry 1, and the final carry puts another
        // A in front.
        if (j > 0)
            s += indexOf(symbols, b.at(j - 1)) + (bijective ? 1 : 0);
        digits.prepend(symbols.at(s % base));
        carry = s / base;
        --i;
        --j;
        if (carry == 0 && j <= 0 && i > 0)
            return a.left(i) + digits;
    }
    // A bijective addend longer than a: its leading symbols carry on.
    while (j > 0) {
        const int32_t s = indexOf(symbols, b.at(j - 1)) + carry;
        digits.prepend(symbols.at(s % base));
        carry = s / base;
        --j;
    }
    // In a bijective system the carry can reach 2: ZZ + ZZ gives BAZ. Its symbol sits at carry -
    // 1, because the first symbol is worth 1.
    if (carry > 0)
        digits.prepend(symbols.at(bijective ? carry - 1 : carry));
    return digits;
}

} // namespace

QString getSymbols(int32_t code)
{
    if (code < 0 || code >= static_cast<int32_t>(kSymbols.size()))
        return QString();
    return QString::fromLatin1(kSymbols[static_cast<size_t>(code)]);
}

// The codes excluded here are bijective: with the letters of code 1, A to Z count 1 to 26 and AA
// follows as 27. getSymbols has no set for code 9, so its callers must bring one.
bool isPositional(int32_t code) { return code != 1 && code != 2 && code != 9; }

QString getZeroText(int32_t code)
{
    if (!isPositional(code))
        return kBijectiveZero;
    return getSymbols(code).left(1);
}

QString getOneText(int32_t code, const QString& symbols)
{
    return isPositional(code) ? symbols.mid(1, 1) : symbols.left(1);
}

QString getMaximumText(int32_t code, const QString& symbols)
{
    if (code >= 0 && code < static_cast<int32_t>(kMaximumTexts.size()))
        return QString::fromLatin1(kMaximumTexts[static_cast<size_t>(code)]);
    // Converted at each call because the text depends on the symbols passed in.
    if (code >= 7 && code <= 9)
        return decimalToText(code, symbols, QStringLiteral("2147483647"));
    return QString();
}

// Expects unsigned texts without leading zeros, where the longer is the greater: 10 beats 9. At
// equal length the first differing symbol decides by its place in the set, not by its character
// code.
int32_t compareText(const QString& symbols, const QString& a, const QString& b)
{
    if (a.size() != b.size())
        return a.size() > b.size() ? 1 : -1;
    for (qsizetype k = 0; k < a.size(); ++k) {
        const int32_t x = indexOf(symbols, a.at(k));
        const int32_t y = indexOf(symbols, b.at(k));
        if (x != y)
            return x > y ? 1 : -1;
    }
    return 0;
}

// Returns one of its two arguments, and callers learn the order by comparing the result with one
// of them. Of two negatives the smaller magnitude wins, -3 over -5. Equality ignores case.
QString getGreaterText(const QString& symbols, const QString& a, const QString& b)
{
    if (equalText(a, b))
        return a;
    const bool negA = isNegative(a);
    const bool negB = isNegative(b);
    if (negA && !negB)
        return b;
    if (!negA && negB)
        return a;
    if (negA && negB)
        return compareText(symbols, a.mid(1), b.mid(1)) == 1 ? b : a;
    return compareText(symbols, a, b) == 1 ? a : b;
}

void swapText(QString& a, QString& b) { a.swap(b); }

// An exception from add, as for an empty symbol set, ends here: the error is reported and the
// caller gets the text 0.
QString incrementText(int32_t code, const QString& symbols, const QString& a, const QString& b)
{
    try {
        return add(code, symbols, a, b);
    } catch (const std::exception&) {
        rt::raise(rt::errInvalidPropertyValue);
        modCLShare::reportError(QStringLiteral("incrementText"), rt::errNumber());
        return QStringLiteral("0");
    }
}

QString decrementText(int32_t code, const QString& symbols, const QString& a, const QString& b)
{
    try {
        return subtract(code, symbols, a, b);
    } catch (const std::exception&) {
        rt::raise(rt::errInvalidPropertyValue);
        modCLShare::reportError(QStringLiteral("decrementText"), rt::errNumber());
        return QStringLiteral("0");
    }
}

QString numberToText(int32_t code, const QString& symbols, int64_t n)
{
    if (code == 0)
        return QString::number(n);
    if (symbols.isEmpty())
        return QString();
    // INT64_MIN has no positive counterpart, so it is written with the magnitude of INT64_MAX.
    if (n < 0)
        return QStringLiteral("-") + numberToText(code, symbols, n == INT64_MIN ? INT64_MAX : -n);
    const int64_t base = symbols.size();
    const bool positional = isPositional(code);
    QString out;
    do {
        int64_t r = n % base;
        n /= base;
        if (positional) {
            out.prepend(symbols.at(r));
        } else {
            if (r == 0 && n == 0)
                return kBijectiveZero;
            // No symbol inside a bijective number is worth 0, so a zero remainder becomes the last
            // symbol and takes one from the quotient: 52 gives Z, then 2 - 1 = 1 gives A, together
            // AZ.
            if (r == 0) {
                r = base;
                --n;
            }
            out.prepend(symbols.at(r - 1));
        }
    } while (n > 0);
    return out.trimmed();
}

QString decimalToText(int32_t code, const QString& symbols, const QString& decimal)
{
    if (code == 0)
        return decimal;
    bool ok = false;
    int64_t n = decimal.trimmed().toLongLong(&ok);
    if (!ok) {
        const double d = rt::roundHalfEven(rt::val(decimal));
        // Converting a double outside the int64 range is undefined in C++, so such values are
        // clamped first.
        n = d >= 9.2e18 ? INT64_MAX : d <= -9.2e18 ? INT64_MIN : static_cast<int64_t>(d);
    }
    return numberToText(code, symbols, n);
}

std::optional<int64_t> textToNumber(int32_t code, const QString& symbols, const QString& text)
{
    if (code == 0) {
        bool ok = false;
        const int64_t v = text.trimmed().toLongLong(&ok);
        if (ok)
            return v;
        const double d = rt::roundHalfEven(rt::val(text));
        if (d >= 9.2e18 || d <= -9.2e18)
            return std::nullopt;
        return static_cast<int64_t>(d);
    }
    if (isNegative(text)) {
        if (text == kBijectiveZero)
            return 0;
        const auto magnitude = textToNumber(code, symbols, text.mid(1));
        return magnitude ? std::optional<int64_t>(-*magnitude) : std::nullopt;
    }
    const int64_t base = symbols.size();
    const int64_t extra = isPositional(code) ? 0 : 1;
    int64_t value = 0;
    for (const QChar c : text) {
        int64_t next = 0;
        // Builds the value from the left: AB is 1, then 1 * 26 + 2 = 28. An overflow gives no
        // value instead of a wrapped one.
        if (__builtin_mul_overflow(value, base, &next) || __builtin_add_overflow(next, indexOf(symbols, c) + extra, &value))
            return std::nullopt;
    }
    return value;
}

// Overflowing texts give 0, which the caller cannot tell from a real 0.
int32_t textToLong(int32_t code, const QString& symbols, const QString& text)
{
    const auto v = textToNumber(code, symbols, text);
    if (!v || *v > INT32_MAX || *v < INT32_MIN)
        return 0;
    return static_cast<int32_t>(*v);
}

QString getOffsetInRange(int32_t code, const QString& symbols, const QString& min, const QString& max,
                         const QString& offset)
{
    // The number of terms, max - min + 1, in the system's own symbols. With 10 terms an offset of
    // 23 is reduced to 3, while one below 10 is returned unchanged.
    const QString size =
        incrementText(code, symbols, decrementText(code, symbols, max, min), getOneText(code, symbols));
    const QString o = decimalToText(code, symbols, offset);
    if (equalText(size, o))
        return getZeroText(code);
    if (getGreaterText(symbols, size, o) == size)
        return o;
    // The range is smaller than the offset, so its size fits in 64 bits.
    const auto total = textToNumber(code, symbols, size);
    const auto steps = textToNumber(0, QString(), offset);
    if (!total || !steps || *total <= 0)
        return o;
    return numberToText(code, symbols, *steps % *total);
}

// Corrects a single overshoot, so the offset must already be reduced to the range. Over 1 to 10,
// an upward 12 becomes 1 + (12 - 10 - 1) = 2 and a downward -1 becomes 10 - (2 - 1) = 9.
QString wrapText(int32_t code, const QString& symbols, const QString& min, const QString& max, const QString& term,
                 int32_t direction)
{
    const QString one = getOneText(code, symbols);
    if (direction == 0) {
        if (equalText(term, max) || getGreaterText(symbols, max, term) != term)
            return term;
        return incrementText(code, symbols, min,
                             decrementText(code, symbols, decrementText(code, symbols, term, max), one));
    }
    if (direction == 1) {
        if (equalText(term, min) || getGreaterText(symbols, min, term) != min)
            return term;
        return decrementText(code, symbols, max,
                             decrementText(code, symbols, decrementText(code, symbols, min, term), one));
    }
    return term;
}

QString sequenceTerm(int32_t code, const QString& symbols, const QString& minText, const QString& maxText,
                     const QString& start, int64_t offset, int32_t direction)
{
    QString min = minText;
    QString max = maxText;
    if (isPositional(code)) {
        min = modString::removeLeadingZeros(min);
        max = modString::removeLeadingZeros(max);
    }
    if (getGreaterText(symbols, max, min) != max)
        swapText(min, max);
    // A negative offset counts the other way.
    bool up = direction == 0;
    if (offset < 0)
        up = !up;
    const QString o = getOffsetInRange(code, symbols, min, max, QString::number(offset < 0 ? -offset : offset));
    // Over A to Z, start Y and offset 3 give Y + C = AB, which wrapText brings back to B, the
    // third term after Y.
    const QString term = up ? incrementText(code, symbols, start, o) : decrementText(code, symbols, start, o);
    return wrapText(code, symbols, min, max, term, up ? 0 : 1);
}

namespace {

// The value of a text of decimal digits with at most 18 after its leading
// zeros, so below 10^18; nullopt for any other text.
std::optional<int64_t> shortDecimal(const QString& text)
{
    // Stops at the last character, so 000 keeps one digit and reads as 0.
    qsizetype from = 0;
    while (from < text.size() - 1 && text.at(from) == u'0')
        ++from;
    if (text.isEmpty() || text.size() - from > 18)
        return std::nullopt;
    int64_t value = 0;
    for (const QChar c : QStringView(text).mid(from)) {
        const char16_t u = c.unicode();
        if (u < u'0' || u > u'9')
            return std::nullopt;
        value = value * 10 + (u - u'0');
    }
    return value;
}

} // namespace

std::optional<QString> decimalSequenceTerm(const QString& minText, const QString& maxText, const QString& start,
                                           int64_t offset, int32_t direction)
{
    auto min = shortDecimal(minText);
    auto max = shortDecimal(maxText);
    const auto first = shortDecimal(start);
    if (!min || !max || !first)
        return std::nullopt;
    if (*max < *min)
        std::swap(min, max);
    bool up = direction == 0;
    if (offset < 0)
        up = !up;
    // Every value stays within +-2 * 10^18: the range and start are below
    // 10^18, the offset is reduced modulo the range's size, and a term is
    // moved back once.
    const int64_t size = *max - *min + 1;
    const int64_t magnitude = offset < 0 ? -offset : offset;
    // The swap above makes the size at least 1, so it is a valid divisor.
    const int64_t o = magnitude % size;
    int64_t term = up ? *first + o : *first - o;
    // Over 1 to 10, start 8 and offset 23 give o = 3 and term 11, which wraps to 1; downward from
    // 2 the term -1 wraps to 9.
    if (up && term > *max)
        term = *min + (term - *max - 1);
    else if (!up && term < *min)
        term = *max - (*min - term - 1);
    return QString::number(term);
}

QString getFirstTenTerms(const clsVFSerialNumber* field)
{
    if (!field)
        return QString();
    QString out;
    // Each term carries its prefix, padding and suffix, and each line, the last included, ends
    // with CR LF.
    for (int32_t position = 1; position <= 10; ++position)
        out += field->generateSerialNumber(position) + QStringLiteral("\r\n");
    return out;
}

} // namespace modSerializedData
