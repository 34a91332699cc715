#include "barcode/encoders/modBarcodeRoyalMail.h"

#include <array>

namespace modBarcodeRoyalMail {
namespace {

// Rows of the check matrix by ascender sum mod 6, columns by descender sum
// mod 6 (remainder 0 first).
constexpr const char* kCheck[6] = {"ZUVWXY", "501234", "B6789A", "HCDEFG", "NIJKLM", "TOPQRS"};
// The two bar positions (0-3) of row or column 1-6 of the matrix: the
// weights 4, 2, 1, 0 of the positions add up to the row number.
constexpr int kPairs[6][2] = {{2, 3}, {1, 3}, {1, 2}, {0, 3}, {0, 2}, {0, 1}};

// Character i stands in row i / 6 + 1 and column i % 6 + 1: its ascenders
// are the row's pair, its descenders the column's.
std::array<std::array<char, 5>, 36> buildBars()
{
    std::array<std::array<char, 5>, 36> bars{};
    for (int i = 0; i < 36; ++i) {
        bool up[4] = {}, down[4] = {};
        for (int k : kPairs[i / 6])
            up[k] = true;
        for (int k : kPairs[i % 6])
            down[k] = true;
        for (int p = 0; p < 4; ++p)
            bars[i][p] = up[p] && down[p] ? '0' : up[p] ? '1' : down[p] ? '2' : '3';
        bars[i][4] = 0;
    }
    return bars;
}

const std::array<std::array<char, 5>, 36>& barTable()
{
    static const auto bars = buildBars();
    return bars;
}

QChar upper(QChar c) { return c >= QLatin1Char('a') && c <= QLatin1Char('z') ? QChar(c.unicode() - 32) : c.toUpper(); }

} // namespace

bool initializeRoyalMailEncodingTable()
{
    barTable();
    return true;
}

int32_t getCharacterIndex(QChar c)
{
    if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
        return c.unicode() - '0';
    if (c >= QLatin1Char('A') && c <= QLatin1Char('Z'))
        return c.unicode() - 'A' + 10;
    return -1;
}

bool hasAscender(QChar v) { return v == QLatin1Char('0') || v == QLatin1Char('1'); }
bool hasDescender(QChar v) { return v == QLatin1Char('0') || v == QLatin1Char('2'); }

QString refineData(const QString& data)
{
    QString out;
    out.reserve(data.size());
    for (QChar c : data) {
        const QChar u = upper(c);
        if (getCharacterIndex(u) >= 0)
            out += u;
    }
    return out;
}

QString getBarValues(const QString& data)
{
    QString out;
    out.reserve(data.size() * 4);
    for (QChar c : data)
        if (const int32_t i = getCharacterIndex(c); i >= 0)
            out += QLatin1StringView(barTable()[i].data(), 4);
    return out;
}

QString computeCheckCharacter(const QString& data)
{
    int32_t up = 0, down = 0, w = 8;
    for (QChar v : getBarValues(data)) {
        w /= 2;
        if (hasAscender(v))
            up += w;
        if (hasDescender(v))
            down += w;
        if (w == 0)
            w = 8;
    }
    return QString(QLatin1Char(kCheck[up % 6][down % 6]));
}

QString getBarStream(const QString& barValues)
{
    QString out = QLatin1Char('1') + barValues + QLatin1Char('0');
    for (QChar& c : out) {
        switch (c.unicode()) {
        case '0': c = QLatin1Char('9'); break;
        case '1': c = QLatin1Char('6'); break;
        case '2': c = QLatin1Char('7'); break;
        case '3': c = QLatin1Char('8'); break;
        default: break;
        }
    }
    return out;
}

} // namespace modBarcodeRoyalMail
