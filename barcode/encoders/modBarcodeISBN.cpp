/*
 * Turns typed ISBN and ISSN data into a hyphenated number, the digits for an EAN-13 symbol and the
 * printed line with its check character. The format functions send data containing the separator
 * through groupParts and padGroups, and other data through zero filling and the fixed split of
 * groupDigits. The refine functions drop the hyphens again. The readable-line functions cut the
 * formatted text at fixed positions, so they rely on the full-length form. An add-on travels as a
 * fourth group.
 */
#include "barcode/encoders/modBarcodeISBN.h"

#include "barcode/encoders/modBarcode.h"
#include "barcode/encoders/modBarcodeEan13.h"
#include "barcode/symbologies/modBarcodeAttributes.h"
#include "core/helpers/modNumericHandler.h"
#include "core/helpers/modString.h"

#include <QStringList>

namespace {

// The ISBN limits add up to 18, more than the nine digits there are, so groupParts also caps the
// running total. The ISSN limits add up to exactly nine.
constexpr int32_t kIsbnGroups[3] = {5, 7, 6};
constexpr int32_t kIssnGroups[3] = {4, 3, 2};
constexpr int32_t kMaxLength = 9;

QString digitsOf(const QString& text) { return modString::filterNumbers(text); }

QString padFront(const QString& text, int32_t length) { return modString::padString(text, 0, length, 0); }

QString defaultData(int32_t code, int32_t addOnLength)
{
    const QString data = modBarcodeAttributes::getDefaultBarcodeData(code);
    return addOnLength ? data + QLatin1Char('-') + QString(addOnLength, QLatin1Char('0')) : data;
}

// Fills the groups from the last one to the wanted lengths, as long as the
// text is shorter than the full length.
QString padGroups(const QString& text, const int32_t table[3], int32_t addOnLength)
{
    const int32_t n = kMaxLength + addOnLength;
    // The full length counts the hyphens too: two, or three with an add-on. With the ISBN table
    // "1-23-456" has 8 of 11 characters, so three zeros are due and the last group takes them all:
    // "1-23-000456".
    int32_t d = n + (addOnLength ? 3 : 2) - static_cast<int32_t>(text.size());
    if (d <= 0)
        return text;
    QStringList groups = text.split(QLatin1Char('-'));
    for (qsizetype i = groups.size() - 1; i >= 0 && d > 0; --i) {
        // Groups beyond the expected ones want 0 digits and so stay as they are.
        const int32_t wanted = i <= 2 ? table[i] : (i == 3 && addOnLength ? addOnLength : 0);
        const int32_t missing = wanted - static_cast<int32_t>(groups[i].size());
        if (missing > 0) {
            const int32_t add = std::min(missing, d);
            groups[i].prepend(QString(add, QLatin1Char('0')));
            d -= add;
        }
    }
    return groups.join(QLatin1Char('-'));
}

// The groups taken from the separator-delimited parts.
QString groupParts(const QString& r, const QString& separator, const int32_t table[3], int32_t addOnLength, bool isbn)
{
    const int32_t n = kMaxLength + addOnLength;
    const int32_t groupCount = addOnLength ? 4 : 3;
    QString t;
    int32_t taken = 0;
    for (int32_t i = 1; i <= groupCount; ++i) {
        QString g = digitsOf(modBarcode::getDelimitedPart(r, separator, i));
        const int32_t limit = i <= 3 ? table[i - 1] : addOnLength;
        if (g.size() > limit)
            g.truncate(limit);
        if (i <= 3 && isbn) {
            // An ISBN group is not left empty: a missing part counts as the single digit 0.
            if (g.isEmpty())
                g = QStringLiteral("0");
            // The publisher group must leave at least one digit for the title. After a five-digit
            // first group, a seven-digit publisher is cut to 9 - 5 - 1 = 3 digits.
            if (i == 2 && taken + g.size() >= kMaxLength)
                g.truncate(std::max(0, kMaxLength - taken - 1));
            else if (taken + g.size() > kMaxLength)
                g.truncate(std::max(0, kMaxLength - taken));
        }
        t += g;
        taken += static_cast<int32_t>(g.size());
        if (taken <= n) {
            if (i != groupCount)
                t += QLatin1Char('-');
        } else {
            t.chop(taken - n);
            break;
        }
    }
    if (t.count(QLatin1Char('-')) < groupCount - 1)
        t += QLatin1Char('-');
    return padGroups(t, table, addOnLength);
}

// Splits undelimited digits at fixed places, 1-2-6 for ISBN ("1-23-456789") and 4-3-2 for ISSN
// ("1234-567-89"). The form is chosen by the table's address, not its contents, so callers must
// pass kIsbnGroups itself to get the ISBN split.
QString groupDigits(const QString& text, const int32_t table[3], int32_t addOnLength)
{
    QString out = text.mid(0, table == kIsbnGroups ? 1 : 4) + QLatin1Char('-');
    if (table == kIsbnGroups)
        out += text.mid(1, 2) + QLatin1Char('-') + text.mid(3, 6);
    else
        out += text.mid(4, 3) + QLatin1Char('-') + text.mid(7, 2);
    if (addOnLength)
        out += QLatin1Char('-') + text.mid(9, addOnLength);
    return out;
}

QString mod11(int32_t sum)
{
    // The outer remainder turns 11 into 0 when the sum is a multiple of 11.
    const int32_t check = (11 - sum % 11) % 11;
    return check == 10 ? QStringLiteral("X") : QString::number(check);
}

} // namespace

namespace modBarcodeISBN {

bool initializeIsbnEncodingTable() { return true; }

int32_t getMaxGroupLength(int32_t index) { return index >= 0 && index <= 2 ? kIsbnGroups[index] : 0; }

// The weight follows from the position, 10 for the first digit. "123456789" sums to 210, which
// leaves 1 modulo 11, so the check value is 10 and "X" is returned.
QString computeMod11CheckDigit(const QString& digits)
{
    int32_t sum = 0;
    for (qsizetype i = 0; i < digits.size(); ++i)
        sum += modNumericHandler::getLongFromString(digits.mid(i, 1)) * (11 - static_cast<int32_t>(i + 1));
    return mod11(sum);
}

QString removePrefixFromData(const QString& data, const QString& separator, int32_t maxLength, QString& prefix)
{
    // Set before the early returns, so the caller gets a usable prefix on every path.
    prefix = QStringLiteral("978");
    // Nine digits or fewer are a number without prefix, even when they begin with 978: "978123456"
    // is kept whole.
    if (digitsOf(data).size() <= maxLength)
        return data;
    const QString first = data.left(3);
    if (first != QLatin1String("978") && first != QLatin1String("979"))
        return data;
    prefix = first;
    QString rest = data.mid(3);
    if (!separator.isEmpty() && rest.startsWith(separator))
        rest.remove(0, separator.size());
    return rest;
}

QString formatIsbn(const QString& data, const QString& separator, bool isbn13, int32_t addOnLength)
{
    if (data.isEmpty())
        return defaultData(modBarcodeAttributes::Isbn, addOnLength);
    QString prefix;
    const QString rest = removePrefixFromData(data, separator, kMaxLength, prefix);
    QString t;
    // The separator is looked for after the prefix is gone. "978-123456789" leaves "123456789",
    // which is split by position and becomes "978-1-23-456789" with isbn13.
    if (modString::countOccurrences(rest, separator) > 0)
        t = groupParts(rest, separator, kIsbnGroups, addOnLength, true);
    else
    {
        // Shorter digits are filled to N; longer ones are kept (and cut by the grouping).
        const QString digits = digitsOf(rest);
        const int32_t n = kMaxLength + addOnLength;
        t = groupDigits(digits.size() < n ? padFront(digits, n) : digits, kIsbnGroups, addOnLength);
    }
    return isbn13 ? prefix + QLatin1Char('-') + t : t;
}

// With isbn13 the data must already carry its prefix, as formatIsbn writes it. Otherwise the
// prefix comes from the Isbn entry's start pattern, which holds digits here and not bars.
QString refineIsbn(const QString& data, bool isbn13, int32_t addOnLength)
{
    const int32_t length = kMaxLength + addOnLength + (isbn13 ? 3 : 0);
    const QString digits = padFront(digitsOf(data), length);
    return isbn13 ? digits : modBarcodeAttributes::getStartBitPattern(modBarcodeAttributes::Isbn) + digits;
}

QString getReadableLine(const QString& formatted, bool isbn13)
{
    // Nine digits and two hyphens take 11 characters; the prefix and its hyphen make it 15.
    // Cutting there keeps an add-on out of both the line and the check character.
    const QString head = formatted.left(isbn13 ? 15 : 11);
    const QString check = isbn13 ? modBarcodeEan13::computeCheckDigit(digitsOf(head))
                                 : computeMod11CheckDigit(digitsOf(head));
    return QStringLiteral("ISBN ") + head + QLatin1Char('-') + check;
}

} // namespace modBarcodeISBN

namespace modBarcodeIssn {

bool initializeIssnEncodingTable() { return true; }

int32_t getMaxGroupLength(int32_t index) { return index >= 0 && index <= 2 ? kIssnGroups[index] : 0; }

// The issue number after the seventh digit does not count. "1234567" sums to 112, which leaves 2
// modulo 11, so the check character is 9.
QString computeIssnCheckDigit(const QString& digits)
{
    int32_t sum = 0;
    const QString seven = digits.left(7);
    for (qsizetype i = 0; i < seven.size(); ++i)
        sum += modNumericHandler::getLongFromString(seven.mid(i, 1)) * (8 - static_cast<int32_t>(i));
    return mod11(sum);
}

QString formatIssn(const QString& data, const QString& separator, int32_t addOnLength)
{
    if (data.isEmpty())
        return defaultData(modBarcodeAttributes::Issn, addOnLength);
    // Unlike ISBN groups, empty ISSN groups are kept and then filled by padGroups: "1234-567-"
    // becomes "1234-567-00".
    if (modString::countOccurrences(data, separator) > 0)
        return groupParts(data, separator, kIssnGroups, addOnLength, false);
    const int32_t n = kMaxLength + addOnLength;
    const QString padded = data.size() < n ? padFront(data, n) : data;
    return groupDigits(padded, kIssnGroups, addOnLength);
}

QString refineIssn(const QString& data, int32_t addOnLength)
{
    return modBarcodeAttributes::getStartBitPattern(modBarcodeAttributes::Issn) +
           padFront(digitsOf(data), kMaxLength + addOnLength);
}

QString getReadableLine(const QString& formatted)
{
    // Eight characters are the first seven digits and their hyphen. The check character follows
    // directly, so "1234-567-89" gives "ISSN 1234-5679".
    const QString head = formatted.left(8);
    return QStringLiteral("ISSN ") + head + computeIssnCheckDigit(digitsOf(head));
}

} // namespace modBarcodeIssn
