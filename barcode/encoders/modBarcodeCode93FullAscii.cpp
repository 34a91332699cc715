#include "barcode/encoders/modBarcodeCode93FullAscii.h"

#include "barcode/encoders/modBarcodeCode39FullAscii.h"
#include "barcode/encoders/modBarcodeCode93.h"
#include "barcode/encoders/modFullAsciiTokens.h"

#include <array>

namespace modBarcodeCode93FullAscii {
namespace {

// The Code 93 table is the Code 39 Full ASCII table with every shift
// character written as its token.
using Table = std::array<char[5], 128>;

Table buildTable()
{
    Table t{};
    for (int code = 0; code < 128; ++code) {
        const QLatin1StringView c39 = modBarcodeCode39FullAscii::getEncoding(code);
        char* out = t[code];
        if (c39.size() == 2) {
            out[0] = '(';
            out[1] = c39.at(0).toLatin1();
            out[2] = ')';
            out[3] = c39.at(1).toLatin1();
            out[4] = 0;
        } else {
            out[0] = c39.isEmpty() ? 0 : c39.at(0).toLatin1();
            out[1] = 0;
        }
    }
    return t;
}

const Table& table()
{
    static const Table t = buildTable();
    return t;
}

} // namespace

bool initializeCode93FullAsciiEncodingTable()
{
    table();
    return true;
}

QString refineData(const QString& data) { return modFullAsciiTokens::refineData(data); }

QLatin1StringView getEncoding(int32_t ascii)
{
    return ascii >= 0 && ascii < 128 ? QLatin1StringView(table()[ascii]) : QLatin1StringView();
}

QString encodeFullAscii(const QString& data)
{
    QString out;
    out.reserve(data.size() * 2);
    const qsizetype length = data.size();
    for (qsizetype p = 0; p < length; ++p) {
        const QStringView token = modFullAsciiTokens::getNextToken(data, p);
        if (modBarcodeCode93::isCode93Character(token))
            out += token;
        else if (const int32_t k = modFullAsciiTokens::getAsciiIndex(token); k >= 0)
            out += getEncoding(k);
    }
    return out;
}

QString getNextToken(const QString& data, int32_t& position)
{
    qsizetype p = position - 1;
    const QString token = modFullAsciiTokens::getNextToken(data, p).toString();
    position = static_cast<int32_t>(p + 1);
    return token;
}

int32_t getAsciiIndex(const QString& token) { return modFullAsciiTokens::getAsciiIndex(token); }
bool isFullAsciiCharacter(const QString& token) { return getAsciiIndex(token) != -1; }

QString computeCheckCharacters(const QString& refined)
{
    return modBarcodeCode93::computeCheckCharacters(encodeFullAscii(refined));
}

QString getBarStream(const QString& encoded) { return modBarcodeCode93::getBarStream(encoded); }

} // namespace modBarcodeCode93FullAscii
