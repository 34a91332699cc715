#include "barcode/encoders/modBarcodeCodabar.h"

#include "barcode/encoders/modBarcode.h"
#include "core/helpers/modString.h"

namespace modBarcodeCodabar {
namespace {

constexpr char kCharacters[] = "0123456789-$:/.+ABCD";
constexpr const char* kPatterns[20] = {
    "NNNNNWW", "NNNNWWN", "NNNWNNW", "WWNNNNN", "NNWNNWN", "WNNNNWN", "NWNNNNW", "NWNNWNN", "NWWNNNN", "WNNWNNN",
    "NNNWWNN", "NNWWNNN", "WNNNWNW", "WNWNNNW", "WNWNWNN", "NNWNWNW", "NNWWNWN", "NWNWNNW", "NNNWNWW", "NNNWWWN",
};

QChar upper(QChar c) { return c >= QLatin1Char('a') && c <= QLatin1Char('z') ? QChar(c.unicode() - 32) : c.toUpper(); }

} // namespace

bool initializeCodabarEncodingTable() { return true; }

int32_t getCharacterValue(QChar c)
{
    for (int32_t i = 0; i < 20; ++i)
        if (c == QLatin1Char(kCharacters[i]))
            return i;
    return -1;
}

int32_t getCharacterValue(const QString& character)
{
    return character.size() == 1 ? getCharacterValue(character.at(0)) : -1;
}

bool isStartStop(QChar c) { return c >= QLatin1Char('A') && c <= QLatin1Char('D'); }

QString refineData(const QString& raw)
{
    QString kept;
    kept.reserve(raw.size() + 4);
    for (QChar c : raw) {
        const QChar u = upper(c);
        if (getCharacterValue(u) >= 0)
            kept += u;
    }
    if (kept.size() < 2)
        kept = modString::padString(kept, 0, 2, 0);
    if (!isStartStop(kept.front()))
        kept.prepend(QLatin1Char('A'));
    if (!isStartStop(kept.back()))
        kept.append(QLatin1Char('B'));
    QString result(kept.front());
    for (qsizetype i = 1; i + 1 < kept.size(); ++i)
        if (!isStartStop(kept.at(i)))
            result += kept.at(i);
    while (result.size() < 3)
        result += QLatin1Char('0');
    result += kept.back();
    return result;
}

QString computeMod16CheckCharacter(const QString& symbolText)
{
    int32_t sum = 0;
    for (QChar c : symbolText)
        sum += std::max(0, getCharacterValue(c));
    return QString(QLatin1Char(kCharacters[(16 - sum % 16) % 16]));
}

QString computeMod10CheckDigit(const QString& symbolText)
{
    int32_t total = 0;
    for (qsizetype i = 0; i < symbolText.size(); ++i) {
        const int32_t v = std::max(0, getCharacterValue(symbolText.at(i)));
        if (i % 2 == 0)
            total += 2 * v + (v > 4 ? 1 : 0);
        else
            total += v;
    }
    return QString::number(total % 10);
}

QString getPatternString(const QString& symbolText)
{
    QString out;
    out.reserve(symbolText.size() * 7);
    for (QChar c : symbolText)
        if (const int32_t v = getCharacterValue(c); v >= 0)
            out += QLatin1StringView(kPatterns[v]);
    return out;
}

QString getBarStream(const QString& patternString, double ratio)
{
    int32_t wide = 0, narrow = 0;
    modBarcode::getBarRatioUnits(ratio, wide, narrow);
    const QByteArray pattern = patternString.toLatin1();
    QString out;
    out.reserve(pattern.size() / 7 * (4 * narrow + 3 * wide + narrow) + 8);
    for (qsizetype at = 0; at < pattern.size(); at += 7) {
        modBarcode::appendPattern(out, QLatin1StringView(pattern).mid(at, 7), wide, narrow, true);
        if (at + 7 < pattern.size())
            for (int32_t i = 0; i < narrow; ++i)
                out += QLatin1Char('0');
    }
    return out;
}

} // namespace modBarcodeCodabar
