/*
 * Reads and adds up decimal digits held as bytes, converts doubles, and divides numbers of any
 * length digit by digit. The division rests on helpers that strip, compare and subtract digit
 * strings and that rely on texts without leading zeros. Out values are written only once a call
 * has succeeded.
 */
#include "platform/kvqlib/kvqNumeric.h"

#include "platform/runtime/rtVariant.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace kvqlib {
namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

bool allDigits(const QByteArray& text)
{
    return !text.isEmpty() && std::all_of(text.begin(), text.end(), isDigit);
}

QByteArray stripLeadingZeros(const QByteArray& digits)
{
    qsizetype i = 0;
    // Stops before the last digit, so 000 becomes 0 and not an empty text.
    while (i + 1 < digits.size() && digits[i] == '0')
        ++i;
    return digits.isEmpty() ? QByteArray("0") : digits.mid(i);
}

// Both without leading zeros.
int compareDigits(const QByteArray& a, const QByteArray& b)
{
    // Without leading zeros the longer number is the larger one; at equal length, byte order is
    // numeric order.
    if (a.size() != b.size())
        return a.size() < b.size() ? -1 : 1;
    return a.compare(b);
}

// a - b for a >= b, both without leading zeros.
QByteArray subtractDigits(const QByteArray& a, const QByteArray& b)
{
    QByteArray out(a);
    int borrow = 0;
    qsizetype j = b.size() - 1;
    for (qsizetype i = a.size() - 1; i >= 0; --i, --j) {
        // For 30 - 7 the units give -7, written as 3 with a borrow; then 3 - 1 leaves 2, so the
        // result is 23.
        int d = (a[i] - '0') - borrow - (j >= 0 ? b[j] - '0' : 0);
        borrow = d < 0 ? 1 : 0;
        out[i] = static_cast<char>('0' + (d < 0 ? d + 10 : d));
    }
    return stripLeadingZeros(out);
}

} // namespace

bool getLongFromString(const QByteArray& text, int32_t& out)
{
    qsizetype i = 0;
    while (i < text.size() && text[i] == ' ')
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '-' || text[i] == '+'))
        negative = text[i++] == '-';
    int64_t value = 0;
    const qsizetype first = i;
    for (; i < text.size() && isDigit(text[i]); ++i) {
        value = value * 10 + (text[i] - '0');
        // Testing after each digit keeps value far from overflowing 64 bits. The limit lets
        // 2147483648 through for the sake of the negative minimum; without a minus sign it is
        // refused further down.
        if (value > int64_t(std::numeric_limits<int32_t>::max()) + 1)
            return false;
    }
    if (i == first)
        return false;
    if (negative)
        value = -value;
    if (value > std::numeric_limits<int32_t>::max())
        return false;
    out = static_cast<int32_t>(value);
    return true;
}

bool getTotalSum(const QByteArray& text, int32_t& out)
{
    int64_t sum = 0;
    for (char c : text) {
        if (isDigit(c))
            sum += c - '0';
        if (sum > std::numeric_limits<int32_t>::max())
            return false;
    }
    out = static_cast<int32_t>(sum);
    return true;
}

double min3(double a, double b, double c) { return std::min({a, b, c}); }

double max3(double a, double b, double c) { return std::max({a, b, c}); }

bool getLongFromDouble(double value, int32_t& out)
{
    const std::optional<int32_t> r = rt::toInt32(value);
    if (r)
        out = *r;
    return r.has_value();
}

bool divStr(const QByteArray& dividend, const QByteArray& divisor, QByteArray& quotient,
            QByteArray& remainder)
{
    if (!allDigits(dividend) || !allDigits(divisor))
        return false;
    const QByteArray d = stripLeadingZeros(divisor);
    if (d == "0")
        return false;
    QByteArray q;
    q.reserve(dividend.size());
    QByteArray rem("0");
    for (char c : dividend) {
        // A zero remainder is replaced, not extended: 05 would count as longer than 7, and so as
        // larger, in compareDigits.
        if (rem == "0")
            rem = QByteArray(1, c);
        else
            rem.append(c);
        char digit = '0';
        // The remainder was below d before this digit came down, so it is now below 10 x d: at
        // most nine subtractions follow and digit stays within '9'.
        while (compareDigits(rem, d) >= 0) {
            rem = subtractDigits(rem, d);
            ++digit;
        }
        q.append(digit);
    }
    quotient = stripLeadingZeros(q);
    remainder = rem;
    return true;
}

} // namespace kvqlib
