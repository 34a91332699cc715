#include "barcode/encoders/modBarcodeCode39FullAscii.h"

#include "barcode/encoders/modBarcodeCode39.h"
#include "barcode/encoders/modFullAsciiTokens.h"

#include <array>

namespace modBarcodeCode39FullAscii {
namespace {

using Table = std::array<char[3], 128>;

Table buildTable()
{
    Table t{};
    auto set = [&t](int code, char a, char b = 0) {
        t[code][0] = a;
        t[code][1] = b;
        t[code][2] = 0;
    };
    set(0, '%', 'U');
    for (int i = 1; i <= 26; ++i)
        set(i, '$', static_cast<char>('A' + i - 1));
    for (int i = 27; i <= 31; ++i)
        set(i, '%', static_cast<char>('A' + i - 27));
    set(32, ' ');
    for (int i = 33; i <= 44; ++i)
        set(i, '/', static_cast<char>('A' + i - 33));
    set(45, '-');
    set(46, '.');
    set(47, '/', 'O');
    for (int i = 48; i <= 57; ++i)
        set(i, static_cast<char>(i));
    set(58, '/', 'Z');
    for (int i = 59; i <= 63; ++i)
        set(i, '%', static_cast<char>('F' + i - 59));
    set(64, '%', 'V');
    for (int i = 65; i <= 90; ++i)
        set(i, static_cast<char>(i));
    for (int i = 91; i <= 95; ++i)
        set(i, '%', static_cast<char>('K' + i - 91));
    set(96, '%', 'W');
    for (int i = 97; i <= 122; ++i)
        set(i, '+', static_cast<char>('A' + i - 97));
    for (int i = 123; i <= 127; ++i)
        set(i, '%', static_cast<char>('P' + i - 123));
    return t;
}

const Table& table()
{
    static const Table t = buildTable();
    return t;
}

} // namespace

bool initializeCode39FullAsciiEncodingTable()
{
    table();
    return true;
}

QString refineData(const QString& raw) { return modFullAsciiTokens::refineData(raw); }

QLatin1StringView getEncoding(int32_t ascii)
{
    return ascii >= 0 && ascii < 128 ? QLatin1StringView(table()[ascii]) : QLatin1StringView();
}

QString encodeFullAscii(const QString& data)
{
    QString out;
    out.reserve(data.size() * 2);
    modFullAsciiTokens::forEachToken(
        data, [&out](int32_t k, QStringView) { out += getEncoding(k); }, [](QStringView) {});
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

QString computeMod43CheckCharacter(const QString& data)
{
    return modBarcodeCode39::computeMod43CheckCharacter(encodeFullAscii(data));
}

QString getPatternString(const QString& converted)
{
    const QLatin1StringView star(modBarcodeCode39::getPattern(43));
    return star + modBarcodeCode39::getPatternString(converted) + star;
}

QString getBarStream(const QString& patternString, double ratio)
{
    return modBarcodeCode39::getBarStream(patternString, ratio);
}

} // namespace modBarcodeCode39FullAscii
