/*
 * Computes check digits over texts of ASCII digits, Reed-Solomon parity over GF(64), and the part
 * of a Code 128 text that counts. The EAN and UPC functions cut the text to their main digits and
 * hand it to gs1Mod10, which serves 2 of 5 and GS1 data directly. Calls share no state, and a
 * refusal shows in the result: -1 for a check digit, zeros for parity.
 */
#include "platform/kvqlib/kvqBarcode.h"

namespace kvqlib {
namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// The check digit of the first n bytes, which must all be digits.
int32_t mainDigitsCheck(const QByteArray& text, int n)
{
    if (text.size() < n)
        return -1;
    // Cutting first means that bytes after the main digits are not even tested for being digits.
    return gs1Mod10(text.left(n));
}

} // namespace

int32_t gs1Mod10(const QByteArray& digits)
{
    if (digits.isEmpty())
        return -1;
    int32_t sum = 0;
    int weight = 3;
    for (qsizetype i = digits.size() - 1; i >= 0; --i) {
        const char c = digits.at(i);
        if (!isDigit(c))
            return -1;
        sum += (c - '0') * weight;
        weight = weight == 3 ? 1 : 3;
    }
    // The outer modulo turns 10 into 0: 1234567 sums to 60 and gives 0, while 9638507 sums to 86
    // and gives 4.
    return (10 - sum % 10) % 10;
}

int32_t getUpcACheckDigit(const QByteArray& text) { return mainDigitsCheck(text, 11); }
int32_t getEan13CheckDigit(const QByteArray& text) { return mainDigitsCheck(text, 12); }
int32_t getEan8CheckDigit(const QByteArray& text) { return mainDigitsCheck(text, 7); }
int32_t getStd2Of5CheckDigit(const QByteArray& digits) { return gs1Mod10(digits); }
int32_t getUcc128DataCheckChar(const QByteArray& digits) { return gs1Mod10(digits); }

int32_t getPostnetCheckDigit(const QByteArray& digits)
{
    if (digits.isEmpty())
        return -1;
    int32_t sum = 0;
    for (char c : digits) {
        if (!isDigit(c))
            return -1;
        sum += c - '0';
    }
    return (10 - sum % 10) % 10;
}

int32_t getSupp2CheckDigit(const QByteArray& digits)
{
    if (digits.size() != 2 || !isDigit(digits[0]) || !isDigit(digits[1]))
        return -1;
    return ((digits[0] - '0') * 10 + (digits[1] - '0')) % 4;
}

int32_t getSupp5CheckDigit(const QByteArray& digits)
{
    if (digits.size() != 5)
        return -1;
    int32_t d[5];
    for (int i = 0; i < 5; ++i) {
        if (!isDigit(digits[i]))
            return -1;
        d[i] = digits[i] - '0';
    }
    return (3 * (d[0] + d[2] + d[4]) + 9 * (d[1] + d[3])) % 10;
}

void reedSolomonEncode(int32_t count, const int32_t* information, int32_t* parity)
{
    if (!parity)
        return;
    for (int i = 0; i < 4; ++i)
        parity[i] = 0;
    if (!information || (count != 7 && count != 12 && count != 17))
        return;
    // Logarithm and power tables of GF(64).
    int32_t power[126], logarithm[64] = {};
    int32_t v = 1;
    for (int i = 0; i < 63; ++i) {
        // The powers are stored twice over because two logarithms of up to 62 add up to as much as
        // 124; this spares multiply a modulo 63.
        power[i] = power[i + 63] = v;
        logarithm[v] = i;
        v <<= 1;
        // Bit 6 lies outside the field, so it is folded back: 32 doubled is 64, which becomes 3.
        if (v & 64)
            v ^= 0x43;
    }
    auto multiply = [&](int32_t a, int32_t b) { return a && b ? power[logarithm[a] + logarithm[b]] : 0; };
    // g(x) = (x + a)(x + a^2)(x + a^3)(x + a^4), coefficients highest first.
    int32_t g[5] = {1, 0, 0, 0, 0};
    for (int root = 1; root <= 4; ++root) {
        // Going down from the highest k keeps g[k - 1] at its value from before this root.
        for (int k = root; k >= 1; --k)
            g[k] ^= multiply(g[k - 1], power[root]);
    }
    // The remainder of information(x) x^4 divided by g(x).
    int32_t r[4] = {0, 0, 0, 0};
    for (int32_t i = 0; i < count; ++i) {
        // The remainder is still only in r here, so a bad symbol late in the list leaves the
        // parity at the zeros set above.
        if (information[i] < 0 || information[i] > 63)
            return;
        const int32_t feedback = information[i] ^ r[0];
        for (int k = 0; k < 3; ++k)
            r[k] = r[k + 1] ^ multiply(feedback, g[k + 1]);
        r[3] = multiply(feedback, g[4]);
    }
    for (int i = 0; i < 4; ++i)
        parity[i] = r[i];
}

QByteArray getCode128RefinedData(const QByteArray& data)
{
    const qsizetype nul = data.indexOf('\0');
    return nul < 0 ? data : data.left(nul);
}

QString getCode128RefinedData(const QString& data)
{
    const qsizetype nul = data.indexOf(QChar(0));
    return nul < 0 ? data : data.left(nul);
}

} // namespace kvqlib
