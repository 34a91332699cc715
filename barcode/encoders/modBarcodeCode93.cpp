#include "barcode/encoders/modBarcodeCode93.h"

#include "barcode/symbologies/modBarcodeAttributes.h"

#include <QVarLengthArray>
#include <algorithm>
#include <array>

namespace modBarcodeCode93 {
namespace {

constexpr const char* kCharacters[47] = {
    "0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "A", "B", "C", "D", "E", "F",
    "G", "H", "I", "J", "K", "L", "M", "N", "O", "P", "Q", "R", "S", "T", "U", "V",
    "W", "X", "Y", "Z", "-", ".", " ", "$", "/", "+", "%", "($)", "(%)", "(/)", "(+)",
};

constexpr const char* kPatterns[47] = {
    "100010100", "101001000", "101000100", "101000010", "100101000", "100100100", "100100010", "101010000",
    "100010010", "100001010", "110101000", "110100100", "110100010", "110010100", "110010010", "110001010",
    "101101000", "101100100", "101100010", "100110100", "100011010", "101011000", "101001100", "101000110",
    "100101100", "100010110", "110110100", "110110010", "110101100", "110100110", "110010110", "110011010",
    "101101100", "101100110", "100110110", "100111010", "100101110", "111010100", "111010010", "111001010",
    "101101110", "101110110", "110101110", "100100110", "111011010", "111010110", "100110010",
};

constexpr char kStartStop[] = "101011110";

std::array<int8_t, 128> buildIndex()
{
    std::array<int8_t, 128> index;
    index.fill(-1);
    for (int i = 0; i < 43; ++i)
        index[static_cast<unsigned char>(kCharacters[i][0])] = static_cast<int8_t>(i);
    return index;
}

const std::array<int8_t, 128>& indexTable()
{
    static const std::array<int8_t, 128> table = buildIndex();
    return table;
}

int32_t valueOf(QChar c) { return c.unicode() < 128 ? indexTable()[c.unicode()] : -1; }

QChar upper(QChar c) { return c >= QLatin1Char('a') && c <= QLatin1Char('z') ? QChar(c.unicode() - 32) : c.toUpper(); }

// The values of the data, a token counting as one; incomplete tokens and
// other characters are skipped.
QVarLengthArray<int32_t, 64> valuesOf(QStringView data)
{
    QVarLengthArray<int32_t, 64> values;
    for (qsizetype i = 0; i < data.size(); ++i) {
        if (data.at(i) == QLatin1Char('(')) {
            const int32_t v = getCharacterValue(data.mid(i, 3));
            i += 2;
            if (v >= 0)
                values.append(v);
            continue;
        }
        if (const int32_t v = valueOf(data.at(i)); v >= 0)
            values.append(v);
    }
    return values;
}

} // namespace

bool initializeCode93EncodingTable()
{
    indexTable();
    return modBarcodeAttributes::isTableBuilt() || modBarcodeAttributes::initializeBarcodeAttributesTable();
}

QString refineData(const QString& data)
{
    QString out;
    out.reserve(data.size());
    for (QChar c : data) {
        const QChar u = upper(c);
        if (valueOf(u) >= 0)
            out += u;
    }
    return out;
}

bool isEncodable(const QString& raw)
{
    for (QChar c : raw)
        if (valueOf(upper(c)) < 0)
            return false;
    return true;
}

int32_t getCharacterValue(QStringView text)
{
    if (text.size() == 1)
        return valueOf(text.at(0));
    if (text.size() == 3)
        for (int i = 43; i < 47; ++i)
            if (text == QLatin1StringView(kCharacters[i]))
                return i;
    return -1;
}

bool isCode93Character(QStringView text) { return getCharacterValue(text) >= 0; }

QLatin1StringView getCharacter(int32_t value)
{
    return value >= 0 && value < 47 ? QLatin1StringView(kCharacters[value]) : QLatin1StringView();
}

QString computeCheckCharacter(const QString& data, int32_t maximumWeight)
{
    // The walk from the right: a ")" closes a three-character token.
    int32_t sum = 0, weight = 1;
    for (qsizetype p = data.size() - 1; p >= 0; --p) {
        if (weight > maximumWeight)
            weight = 1;
        int32_t v;
        if (data.at(p) == QLatin1Char(')') && p >= 2) {
            v = getCharacterValue(QStringView(data).mid(p - 2, 3));
            p -= 2;
        } else {
            v = getCharacterValue(QStringView(data).mid(p, 1));
        }
        sum += weight * std::max(v, 0);
        ++weight;
    }
    return QString(getCharacter(sum % 47));
}

QString computeCheckCharacters(const QString& data)
{
    const QString c = computeCheckCharacter(data, 20);
    return c + computeCheckCharacter(data + c, 15);
}

QString getBarStream(const QString& data)
{
    const auto values = valuesOf(data);
    const QString termination = modBarcodeAttributes::getTerminationBarPattern(modBarcodeAttributes::Code93);
    QString out;
    out.reserve(9 * values.size() + 18 + termination.size());
    out += QLatin1StringView(kStartStop);
    for (int32_t v : values)
        out += QLatin1StringView(kPatterns[v]);
    out += QLatin1StringView(kStartStop);
    out += termination;
    return out;
}

} // namespace modBarcodeCode93
