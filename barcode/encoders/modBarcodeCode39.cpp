#include "barcode/encoders/modBarcodeCode39.h"

#include "barcode/encoders/modBarcode.h"
#include "barcode/symbologies/modBarcodeAttributes.h"

#include <algorithm>
#include <array>

namespace modBarcodeCode39 {
namespace {

constexpr char kCharacters[] = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ-. $/+%*";

constexpr const char* kPatterns[44] = {
    "NNNWWNWNN", "WNNWNNNNW", "NNWWNNNNW", "WNWWNNNNN", "NNNWWNNNW", "WNNWWNNNN", "NNWWWNNNN", "NNNWNNWNW",
    "WNNWNNWNN", "NNWWNNWNN", "WNNNNWNNW", "NNWNNWNNW", "WNWNNWNNN", "NNNNWWNNW", "WNNNWWNNN", "NNWNWWNNN",
    "NNNNNWWNW", "WNNNNWWNN", "NNWNNWWNN", "NNNNWWWNN", "WNNNNNNWW", "NNWNNNNWW", "WNWNNNNWN", "NNNNWNNWW",
    "WNNNWNNWN", "NNWNWNNWN", "NNNNNNWWW", "WNNNNNWWN", "NNWNNNWWN", "NNNNWNWWN", "WWNNNNNNW", "NWWNNNNNW",
    "WWWNNNNNN", "NWNNWNNNW", "WWNNWNNNN", "NWWNWNNNN", "NWNNNNWNW", "WWNNNNWNN", "NWWNNNWNN", "NWNWNWNNN",
    "NWNWNNNWN", "NWNNNWNWN", "NNNWNWNWN", "NWNNWNWNN",
};

// Index by Latin-1 code; -1 for characters outside the table.
std::array<int8_t, 128> buildIndex()
{
    std::array<int8_t, 128> index;
    index.fill(-1);
    for (int i = 0; i < 44; ++i)
        index[static_cast<unsigned char>(kCharacters[i])] = static_cast<int8_t>(i);
    return index;
}

const std::array<int8_t, 128>& indexTable()
{
    static const std::array<int8_t, 128> table = buildIndex();
    return table;
}

QChar upper(QChar c) { return c >= QLatin1Char('a') && c <= QLatin1Char('z') ? QChar(c.unicode() - 32) : c.toUpper(); }

// The modules of every character at the last ratio asked for: drawing and
// printing ask for one ratio many times over.
struct ModuleCache {
    int32_t wide = -1, narrow = -1;
    std::array<QString, 44> modules;
};

const ModuleCache& modulesFor(int32_t wide, int32_t narrow)
{
    thread_local ModuleCache cache;
    if (cache.wide != wide || cache.narrow != narrow) {
        for (int i = 0; i < 44; ++i) {
            cache.modules[i].clear();
            modBarcode::appendPattern(cache.modules[i], QLatin1StringView(kPatterns[i]), wide, narrow, true);
        }
        cache.wide = wide;
        cache.narrow = narrow;
    }
    return cache;
}

} // namespace

bool initializeCode39EncodingTable()
{
    indexTable();
    return true;
}

int32_t getCharacterIndex(QChar c) { return c.unicode() < 128 ? indexTable()[c.unicode()] : -1; }

int32_t getCharacterIndex(const QString& character)
{
    return character.size() == 1 ? getCharacterIndex(character.at(0)) : -1;
}

const char* getPattern(int32_t index) { return index >= 0 && index < 44 ? kPatterns[index] : ""; }

QString refineData(const QString& raw)
{
    QString out;
    out.reserve(raw.size());
    for (QChar c : raw) {
        const QChar u = upper(c);
        if (getCharacterIndex(u) >= 0)
            out += u;
    }
    return out;
}

bool isEncodable(const QString& raw)
{
    for (QChar c : raw)
        if (getCharacterIndex(upper(c)) < 0)
            return false;
    return true;
}

QString computeMod43CheckCharacter(const QString& data)
{
    int32_t sum = 0;
    for (QChar c : data) {
        const int32_t i = getCharacterIndex(c);
        if (i > 0)
            sum += i;
    }
    return QString(QLatin1Char(kCharacters[sum % 43]));
}

QString computeMod10CheckDigit(const QString& digits)
{
    int32_t odd = 0, even = 0;
    for (qsizetype i = 0; i < digits.size(); ++i) {
        const int32_t d = digits.at(i).isDigit() ? digits.at(i).digitValue() : 0;
        if (i % 2 == 0)
            odd += d < 5 ? 2 * d : 2 * d - 9;
        else
            even += d;
    }
    return QString::number((10 - (odd + even) % 10) % 10);
}

QString getPatternString(const QString& data)
{
    QString out;
    out.reserve(data.size() * 9);
    for (QChar c : data)
        if (const int32_t i = getCharacterIndex(c); i >= 0)
            out += QLatin1String(kPatterns[i]);
    return out;
}

QString getSymbolBarStream(QStringView data, QStringView check, double ratio)
{
    int32_t wide = 0, narrow = 0;
    modBarcode::getBarRatioUnits(ratio, wide, narrow);
    const ModuleCache& cache = modulesFor(wide, narrow);
    const qsizetype gap = std::max(0, narrow);
    const qsizetype per = cache.modules[43].size() + gap;
    QString out((data.size() + check.size() + 2) * per, Qt::Uninitialized);
    QChar* p = out.data();
    const QChar* start = p;
    auto add = [&](QChar c) {
        const int32_t i = getCharacterIndex(c);
        if (i < 0)
            return;
        if (p != start)
            p = std::fill_n(p, gap, QLatin1Char('0'));
        const QString& m = cache.modules[i];
        p = std::copy(m.cbegin(), m.cend(), p);
    };
    add(QLatin1Char('*'));
    for (QChar c : data)
        add(c);
    for (QChar c : check)
        add(c);
    add(QLatin1Char('*'));
    out.truncate(p - start);
    return out;
}

QString getBarStream(const QString& patternString, double ratio)
{
    int32_t wide = 0, narrow = 0;
    modBarcode::getBarRatioUnits(ratio, wide, narrow);
    const int32_t per = std::max(1, modBarcodeAttributes::getTotalBarsInChar(modBarcodeAttributes::Code39));
    QString out;
    out.reserve(patternString.size() / per * (6 * narrow + 3 * wide + narrow) + 1);
    char group[16];
    for (qsizetype at = 0; at < patternString.size(); at += per) {
        const qsizetype n = std::min<qsizetype>(per, patternString.size() - at);
        for (qsizetype k = 0; k < n && k < 16; ++k)
            group[k] = static_cast<char>(patternString.at(at + k).unicode());
        modBarcode::appendPattern(out, QLatin1StringView(group, std::min<qsizetype>(n, 16)), wide, narrow, true);
        if (at + per < patternString.size())
            for (int32_t i = 0; i < narrow; ++i)
                out += QLatin1Char('0');
    }
    return out;
}

} // namespace modBarcodeCode39
