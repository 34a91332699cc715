#include "platform/kvqlib/kvqBarcode.h"

namespace kvqlib {
namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// The check digit of the first n bytes, which must all be digits.
int32_t mainDigitsCheck(const QByteArray& text, int n)
{
    if (text.size() < n)
        return -1;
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
