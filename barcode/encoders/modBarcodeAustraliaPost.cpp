#include "barcode/encoders/modBarcodeAustraliaPost.h"

#include "barcode/encoders/modBarcode.h"
#include "barcode/symbologies/modBarcodeAttributes.h"
#include "core/helpers/modString.h"
#include "platform/kvqlib/kvqBarcode.h"
#include "platform/runtime/rtVariant.h"

#include <QVarLengthArray>

namespace modBarcodeAustraliaPost {
namespace {

constexpr char kCCharacters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789abcdefghijklmnopqrstuvwxyz #";
constexpr const char* kCBars[64] = {
    "000", "001", "002", "010", "011", "012", "020", "021", "022", "100", "101", "102", "110",
    "111", "112", "120", "121", "122", "200", "201", "202", "210", "211", "212", "220", "221",
    "222", "300", "301", "302", "310", "311", "312", "320", "321", "322", "023", "030", "031",
    "032", "033", "103", "113", "123", "130", "131", "132", "133", "203", "213", "223", "230",
    "231", "232", "233", "303", "313", "323", "330", "331", "332", "333", "003", "013",
};
constexpr const char* kNBars[10] = {"00", "01", "02", "10", "11", "12", "20", "21", "22", "30"};

struct Format {
    const char* fcc;
    int32_t bars, nDigits, cCharacters;
};
constexpr Format kFormats[4] = {{"11", 37, 0, 0}, {"59", 52, 8, 5}, {"62", 67, 15, 10}, {"45", 37, 0, 0}};

bool validFormat(int32_t f) { return f >= 0 && f < 4; }

int32_t cIndex(QChar c)
{
    for (int32_t i = 0; i < 64; ++i)
        if (c == QLatin1Char(kCCharacters[i]))
            return i;
    return -1;
}

// The first L characters of the customer information read as one number.
bool readsAsNumber(const QString& text)
{
    if (text.trimmed().isEmpty())
        return false;
    return rt::isNumeric(QVariant(text));
}

} // namespace

bool initializeAustraliaPostEncodingTable()
{
    return modBarcodeAttributes::isTableBuilt() || modBarcodeAttributes::initializeBarcodeAttributesTable();
}

QString getFormatControlCode(int32_t format)
{
    return validFormat(format) ? QString::fromLatin1(kFormats[format].fcc) : QString();
}

int32_t getTotalBars(int32_t format) { return validFormat(format) ? kFormats[format].bars : 0; }

QString getFccAndDpid(const QString& data) { return data.left(10); }
QString getFccAndDpidDigits(const QString& data) { return modString::filterNumbers(getFccAndDpid(data)); }

QString getCustomerInformation(const QString& data, int32_t format)
{
    return format == 1 || format == 2 ? data.mid(10) : QString();
}

int32_t getCustomerInformationEncoding(const QString& data, int32_t format)
{
    if (!validFormat(format))
        return 0;
    return readsAsNumber(getCustomerInformation(data, format).left(kFormats[format].nDigits)) ? 1 : 0;
}

int32_t getMaxCustomerInformationLength(int32_t format, int32_t encoding)
{
    if (!validFormat(format))
        return 0;
    return encoding == 1 ? kFormats[format].nDigits : kFormats[format].cCharacters;
}

bool isNTableCharacter(const QString& text)
{
    return text.size() == 1 && text.at(0) >= QLatin1Char('0') && text.at(0) <= QLatin1Char('9');
}

bool isCTableCharacter(const QString& text) { return text.size() == 1 && cIndex(text.at(0)) >= 0; }

QString refineCustomerInformation(const QString& data, int32_t format)
{
    const QString info = getCustomerInformation(data, format);
    if (info.isEmpty())
        return QString();
    const int32_t encoding = getCustomerInformationEncoding(data, format);
    QString out;
    for (QChar c : info) {
        const QString one(c);
        if (encoding == 1 ? isNTableCharacter(one) : isCTableCharacter(one))
            out += c;
    }
    return out.left(getMaxCustomerInformationLength(format, encoding));
}

QString encodeWithNTable(const QString& text)
{
    QString out;
    for (QChar c : text)
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
            out += QLatin1StringView(kNBars[c.unicode() - '0']);
    return out;
}

QString encodeWithCTable(const QString& text)
{
    QString out;
    for (QChar c : text)
        if (const int32_t i = cIndex(c); i >= 0)
            out += QLatin1StringView(kCBars[i]);
    return out;
}

QString getDataBarValues(const QString& data, int32_t format)
{
    QString values = encodeWithNTable(getFccAndDpidDigits(data));
    const QString info = refineCustomerInformation(data, format);
    values += getCustomerInformationEncoding(data, format) == 1 ? encodeWithNTable(info) : encodeWithCTable(info);
    const int32_t filler = getTotalBars(format) - 16 - static_cast<int32_t>(values.size());
    if (filler > 0)
        values += QString(filler, QLatin1Char('3'));
    return values;
}

int32_t barValuesToSymbol(const QString& text)
{
    int32_t symbol = 0;
    for (QChar c : text)
        symbol = symbol * 4 + (c.isDigit() ? c.digitValue() : 0);
    return symbol;
}

QString symbolToBarValues(int32_t symbol)
{
    if (symbol < 0)
        return QString();
    QString out;
    for (int shift : {4, 2, 0})
        out += QChar('0' + ((symbol >> shift) & 3));
    return out;
}

void computeParitySymbols(const QString& dataBarValues, int32_t parity[4])
{
    QVarLengthArray<int32_t, 24> symbols;
    for (qsizetype at = 0; at + 3 <= dataBarValues.size(); at += 3)
        symbols.append(barValuesToSymbol(dataBarValues.mid(at, 3)));
    kvqlib::reedSolomonEncode(static_cast<int32_t>(symbols.size()), symbols.constData(), parity);
}

QString getBarValues(const QString& data, int32_t format)
{
    QString values = getDataBarValues(data, format);
    int32_t parity[4] = {0, 0, 0, 0};
    computeParitySymbols(values, parity);
    for (int32_t p : parity)
        values += symbolToBarValues(p);
    return values;
}

QString getBarStream(const QString& barValues)
{
    const QString startStop = modBarcodeAttributes::getStartBitPattern(modBarcodeAttributes::AustraliaPost);
    QString out = startStop + barValues + startStop;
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

QString getReadableText(const QString& data, int32_t format)
{
    return getFccAndDpidDigits(data) + refineCustomerInformation(data, format);
}

QString getParityText(const QString& data, int32_t format)
{
    int32_t parity[4] = {0, 0, 0, 0};
    computeParitySymbols(getDataBarValues(data, format), parity);
    QString out;
    for (int32_t p : parity)
        out += QString::number(p) + QStringLiteral("  ");
    return out.trimmed();
}

} // namespace modBarcodeAustraliaPost
