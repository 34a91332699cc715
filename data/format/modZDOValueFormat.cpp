/*
 * Turns column values into display text by stored patterns or by the locale's forms. Both number
 * routes first read the text with readNumber and give an empty text when that fails;
 * formatNumberPattern then splits the pattern into sections and has applySection render the
 * magnitude, while formatNumber builds the digits itself. The sign is added by these two callers,
 * since applySection drops it. Text patterns are filled character by character, from the right
 * unless the pattern asks otherwise. Nothing is kept between calls, but results depend on the
 * default locale and the currency settings of modLocale.
 */
#include "data/format/modZDOValueFormat.h"

#include "core/helpers/modLocale.h"
#include "platform/runtime/rtVariant.h"

#include <QDate>
#include <QDateTime>
#include <QLocale>
#include <QRegularExpression>
#include <QStringList>
#include <cmath>

namespace modZDOValueFormat {

namespace {

// The locale's reading is tried only when rt::textToDouble refuses the text, so the first reading
// wins where both would accept it. Infinities and NaN count as failure; out may have been
// overwritten even then.
bool readNumber(const QString& value, double& out)
{
    bool ok = false;
    out = rt::textToDouble(value.trimmed(), &ok);
    if (!ok) {
        out = QLocale().toDouble(value.trimmed(), &ok);
    }
    return ok && std::isfinite(out);
}

// Splits a number pattern at ";" outside quotes.
QStringList sections(const QString& pattern)
{
    QStringList out;
    QString cur;
    bool quoted = false;
    for (qsizetype i = 0; i < pattern.size(); ++i) {
        const QChar c = pattern[i];
        if (c == u'"')
            quoted = !quoted;
        // An escaped character is copied together with its backslash, so "\;" does not split and
        // applySection still sees the escape.
        if (c == u'\\' && i + 1 < pattern.size()) {
            cur += c;
            cur += pattern[++i];
            continue;
        }
        if (c == u';' && !quoted) {
            out << cur;
            cur.clear();
            continue;
        }
        cur += c;
    }
    // The last section is added even when empty, so the list has at least one entry and parts[0]
    // exists for an empty pattern.
    out << cur;
    return out;
}

// Expects bare digits without sign or decimals. A separator goes in wherever a multiple of three
// digits remains: "1234567" has six left at index 1 and three at index 4, giving "1,234,567" with
// a comma.
QString groupDigits(const QString& digits, const QString& separator)
{
    QString out;
    const qsizetype n = digits.size();
    for (qsizetype i = 0; i < n; ++i) {
        if (i > 0 && (n - i) % 3 == 0)
            out += separator;
        out += digits[i];
    }
    return out;
}

// Scans the section once to collect literals and count placeholders, then builds the number from
// those counts. The result carries no minus sign for a negative v.
QString applySection(double v, const QString& section)
{
    // Placeholders and literals.
    QString prefix, suffix, intPart, fracPart, expPart;
    bool seenDigit = false, inFraction = false, percent = false, grouping = false, scientific = false;
    // Literals go before the number until the first placeholder or decimal point, and behind it
    // from then on.
    QString* literalTarget = &prefix;
    int intZeros = 0, fracZeros = 0, fracHashes = 0, expDigits = 0;
    bool expSign = false;
    for (qsizetype i = 0; i < section.size(); ++i) {
        const QChar c = section[i];
        if (c == u'"') {
            // Without a closing quote the rest of the section is literal text and the scan ends.
            const qsizetype end = section.indexOf(u'"', i + 1);
            const QString lit = section.mid(i + 1, end < 0 ? -1 : end - i - 1);
            *literalTarget += lit;
            if (end < 0)
                break;
            i = end;
        } else if (c == u'\\' && i + 1 < section.size()) {
            *literalTarget += section[++i];
        } else if (scientific && (c == u'0' || c == u'#')) {
            // Digits after the exponent mark set only the exponent's minimum width, not the
            // number's decimals.
            ++expDigits;
        } else if (c == u'0' || c == u'#') {
            seenDigit = true;
            literalTarget = &suffix;
            if (inFraction) {
                if (c == u'0')
                    ++fracZeros;
                else
                    ++fracHashes;
            } else if (c == u'0') {
                ++intZeros;
            }
        } else if (c == u'.' && !inFraction) {
            inFraction = true;
            seenDigit = true;
            literalTarget = &suffix;
        } else if (c == u',' && seenDigit && !inFraction) {
            // A comma asks for grouping only after a placeholder and before the decimal point;
            // elsewhere it is a literal.
            grouping = true;
        } else if (c == u'%') {
            percent = true;
            *literalTarget += c;
        } else if ((c == u'E' || c == u'e') && i + 1 < section.size()
                   && (section[i + 1] == u'+' || section[i + 1] == u'-')) {
            scientific = true;
            expSign = section[i + 1] == u'+';
            ++i;
        } else {
            *literalTarget += c;
        }
    }
    // A section of literals alone shows just its text, whatever the value.
    if (!seenDigit)
        return prefix + suffix;
    if (percent)
        v *= 100;
    const QLocale locale;
    int exponent = 0;
    // Zero is left out because its logarithm is not finite. For 1234.5 the exponent is 3 and v
    // becomes 1.2345, so "0.00E+00" gives "1.23E+03".
    if (scientific && v != 0) {
        exponent = int(std::floor(std::log10(std::fabs(v))));
        v /= std::pow(10.0, exponent);
    }
    const int decimals = fracZeros + fracHashes;
    QString digits = QString::number(std::fabs(v), 'f', decimals);
    QString whole = digits.section(u'.', 0, 0);
    QString frac = decimals > 0 ? digits.section(u'.', 1, 1) : QString();
    // Zeros held only by "#" are dropped: 1.5 with "0.0##" is first "1.500", then trimmed to
    // "1.5".
    while (frac.size() > fracZeros && frac.endsWith(u'0'))
        frac.chop(1);
    // Without a "0" before the point a lone zero vanishes, so 0.5 with "#.00" shows as ".50".
    if (whole == QLatin1String("0") && intZeros == 0)
        whole.clear();
    while (whole.size() < intZeros)
        whole.prepend(u'0');
    if (grouping)
        whole = groupDigits(whole, locale.groupSeparator());
    QString number = whole;
    // The decimal point is written only with decimals behind it: 3 with "0.##" gives "3".
    if (!frac.isEmpty() || (inFraction && fracZeros > 0))
        number += locale.decimalPoint() + frac;
    else if (inFraction && decimals == 0)
        number += QString();
    if (scientific) {
        QString e = QString::number(std::abs(exponent)).rightJustified(std::max(1, expDigits), u'0');
        number += QStringLiteral("E") + (exponent < 0 ? QStringLiteral("-") : expSign ? QStringLiteral("+") : QString()) + e;
    }
    return prefix + number + suffix;
}

} // namespace

// Case signs and "!" are taken out wherever they stand in the pattern; what remains is the body of
// placeholders and literals.
QString formatText(const QString& value, const QString& pattern)
{
    bool lower = false, upper = false, leftFill = false;
    QString body;
    for (QChar c : pattern) {
        if (c == u'<')
            lower = true;
        else if (c == u'>')
            upper = true;
        else if (c == u'!')
            leftFill = true;
        else
            body += c;
    }
    // Upper case wins when a pattern holds both case signs.
    QString text = upper ? value.toUpper() : lower ? value.toLower() : value;
    int placeholders = 0;
    for (QChar c : body)
        if (c == u'@' || c == u'&')
            ++placeholders;
    // A body of literals alone replaces the value; an empty body returns the value with its case
    // applied.
    if (placeholders == 0)
        return body.isEmpty() ? text : body;
    // Characters beyond the placeholders stay with the first (or, filling
    // from the left, the last) placeholder, as the runtime does.
    QString out;
    // Walking backwards lines the text up with the right end: "51234" in "@@@-@@@@" gives "
    // 5-1234", with a blank for each unfilled "@".
    if (!leftFill) {
        qsizetype from = text.size() - 1;
        QString reversed;
        int seen = 0;
        for (qsizetype i = body.size() - 1; i >= 0; --i) {
            const QChar c = body[i];
            if (c == u'@' || c == u'&') {
                ++seen;
                // The leftmost placeholder takes all that remains: "12345" in "@@-@" gives
                // "1234-5".
                if (seen == placeholders && from >= 0) {
                    reversed.prepend(text.left(from + 1));
                    from = -1;
                } else if (from >= 0) {
                    reversed.prepend(text[from--]);
                } else if (c == u'@') {
                    reversed.prepend(u' ');
                }
            } else {
                reversed.prepend(c);
            }
        }
        out = reversed;
    } else {
        qsizetype from = 0;
        int seen = 0;
        for (QChar c : body) {
            if (c == u'@' || c == u'&') {
                ++seen;
                // Here the rightmost placeholder takes the rest: "12345" in "!@@-@" gives
                // "12-345".
                if (seen == placeholders && from < text.size()) {
                    out += text.mid(from);
                    from = text.size();
                } else if (from < text.size()) {
                    out += text[from++];
                } else if (c == u'@') {
                    out += u' ';
                }
            } else {
                out += c;
            }
        }
    }
    return out;
}

QString formatNumberPattern(const QString& value, const QString& pattern, bool* ok)
{
    double v = 0;
    const bool read = readNumber(value, v);
    if (ok)
        *ok = read;
    if (!read)
        return QString();
    const QStringList parts = sections(pattern);
    // The negative section gets the magnitude and supplies its own sign: -5 with "0;(0)" gives
    // "(5)". If it is empty or absent, the first section is used with a minus in front.
    if (v < 0 && parts.size() >= 2 && !parts[1].isEmpty())
        return applySection(-v, parts[1]);
    if (v == 0 && parts.size() >= 3 && !parts[2].isEmpty())
        return applySection(v, parts[2]);
    const QString s = applySection(v, parts[0]);
    return v < 0 ? u'-' + s : s;
}

QString formatNumber(const QString& value, int32_t decimals, bool leadingZero, bool parentheses, bool group,
                     bool currency, bool* ok)
{
    double v = 0;
    const bool read = readNumber(value, v);
    if (ok)
        *ok = read;
    if (!read)
        return QString();
    const QLocale locale;
    // The clamp keeps a stored count outside 0 to 15 from reaching the conversion.
    const int d = std::clamp(decimals, 0, 15);
    QString digits = QString::number(std::fabs(v), 'f', d);
    QString whole = digits.section(u'.', 0, 0);
    const QString frac = d > 0 ? digits.section(u'.', 1, 1) : QString();
    // With no decimals the zero stays, as the number would otherwise be empty.
    if (!leadingZero && whole == QLatin1String("0") && d > 0)
        whole.clear();
    if (group)
        whole = groupDigits(whole, currency ? modLocale::getCurrencyThousandSeparator() : locale.groupSeparator());
    const QString separator = currency ? modLocale::getCurrencyDecimalSeparator() : locale.decimalPoint();
    QString number = whole + (d > 0 ? separator + frac : QString());
    // The sign depends on the rounded digits: -0.001 with two decimals reads "0.00" and gets
    // neither minus nor parentheses.
    const bool negative = v < 0 && digits.contains(QRegularExpression(QStringLiteral("[1-9]")));
    if (currency) {
        const QString symbol = modLocale::getCurrencySymbol();
        switch (modLocale::getPositiveCurrencyFormat()) {
        case 1: number = number + symbol; break;
        case 2: number = symbol + u' ' + number; break;
        case 3: number = number + u' ' + symbol; break;
        default: number = symbol + number; break;
        }
    }
    if (!negative)
        return number;
    // The currency symbol is already in place, so the minus or the parentheses enclose it too, as
    // in "($5.00)".
    return parentheses ? u'(' + number + u')' : u'-' + number;
}

QString displayText(const QVariant& value)
{
    if (!value.isValid() || value.isNull())
        return QString();
    switch (value.typeId()) {
    case QMetaType::QDate: return value.toDate().toString(Qt::ISODate);
    case QMetaType::QDateTime: {
        const QDateTime dt = value.toDateTime();
        // A time of exactly midnight cannot be told from a date without a time, so only the date
        // is shown.
        return dt.time() == QTime(0, 0) ? dt.date().toString(Qt::ISODate)
                                        : dt.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    }
    case QMetaType::Bool: return value.toBool() ? QStringLiteral("True") : QStringLiteral("False");
    default: return value.toString();
    }
}

QVariant yesNoValue(const QVariant& value)
{
    if (value.isNull() || value.typeId() == QMetaType::Bool)
        return value;
    bool number = false;
    // Text that reads as a number is converted as well: "0" becomes false and "-1" true.
    const double d = value.toDouble(&number);
    return number ? QVariant(d != 0) : value;
}

} // namespace modZDOValueFormat
