#include "core/helpers/modLocale.h"

#include <QDateTime>
#include <QLocale>
#include <QRegularExpression>
#include <QStringList>

namespace modLocale {

namespace {

// A currency amount of the locale as a pattern: "$" for the symbol, "1" for
// the number, "-" for the minus sign, " " for a blank and the brackets; the
// empty text when it holds anything else.
QString currencyPattern(const QLocale& locale, double value)
{
    const QString symbol = locale.currencySymbol();
    if (symbol.isEmpty())
        return QString();
    const QString s = locale.toCurrencyString(value);
    const QString minus = locale.negativeSign();
    const QString point = locale.decimalPoint();
    const QString group = locale.groupSeparator();
    QString out;
    qsizetype i = 0;
    while (i < s.size()) {
        if (s.mid(i, symbol.size()) == symbol) {
            out += QLatin1Char('$');
            i += symbol.size();
        } else if (!minus.isEmpty() && s.mid(i, minus.size()) == minus) {
            out += QLatin1Char('-');
            i += minus.size();
        } else if (s[i].isDigit()) {
            while (i < s.size() && (s[i].isDigit() || s.mid(i, point.size()) == point || (!group.isEmpty() && s.mid(i, group.size()) == group)))
                ++i;
            out += QLatin1Char('1');
        } else if (s[i].isSpace()) {
            if (!out.endsWith(QLatin1Char(' ')))
                out += QLatin1Char(' ');
            ++i;
        } else if (s[i] == QLatin1Char('(') || s[i] == QLatin1Char(')')) {
            out += s[i];
            ++i;
        } else if (s[i].category() == QChar::Other_Format) {
            ++i; // direction marks carry no layout
        } else {
            return QString();
        }
    }
    return out;
}

int32_t indexOfPattern(const QString& pattern, const QStringList& patterns)
{
    return pattern.isEmpty() ? -1 : static_cast<int32_t>(patterns.indexOf(pattern));
}

QString currencyFormatText(const QLocale& locale, bool negative)
{
    static const QStringList positive = {QStringLiteral("$1"), QStringLiteral("1$"), QStringLiteral("$ 1"),
                                         QStringLiteral("1 $")};
    static const QStringList negativeForms = {
        QStringLiteral("($1)"), QStringLiteral("-$1"), QStringLiteral("$-1"), QStringLiteral("$1-"),
        QStringLiteral("(1$)"), QStringLiteral("-1$"), QStringLiteral("1-$"), QStringLiteral("1$-"),
        QStringLiteral("-1 $"), QStringLiteral("-$ 1"), QStringLiteral("1 $-"), QStringLiteral("$ 1-"),
        QStringLiteral("$ -1"), QStringLiteral("1- $"), QStringLiteral("($ 1)"), QStringLiteral("(1 $)")};
    const int32_t i = negative ? indexOfPattern(currencyPattern(locale, -1.5), negativeForms)
                               : indexOfPattern(currencyPattern(locale, 1.5), positive);
    return i < 0 ? QString() : QString::number(i);
}

// Fraction digits of the locale's currency amounts.
QString currencyDigitsText(const QLocale& locale)
{
    if (locale.currencySymbol().isEmpty())
        return QString();
    const QString s = locale.toCurrencyString(1.0);
    const qsizetype p = s.indexOf(locale.decimalPoint());
    if (p < 0)
        return QStringLiteral("0");
    int digits = 0;
    for (qsizetype i = p + locale.decimalPoint().size(); i < s.size() && s[i].isDigit(); ++i)
        ++digits;
    return QString::number(digits);
}

// A whole number written in decimal digits; 0 when the text is none.
int32_t longFromString(const QString& text)
{
    bool ok = false;
    const int v = text.trimmed().toInt(&ok, 10);
    return ok ? v : 0;
}

int32_t numberItem(int32_t item, int32_t fallback)
{
    const QString t = getLocaleInfoText(item);
    return t.isEmpty() ? fallback : longFromString(t);
}

QString textItem(int32_t item, const QString& fallback)
{
    const QString t = getLocaleInfoText(item);
    return t.isEmpty() ? fallback : t;
}

// Date patterns quote their literal parts with apostrophes; the program
// quotes them with double quotes.
QString apostrophesToQuotes(QString pattern) { return pattern.replace(QLatin1Char('\''), QLatin1Char('"')); }

} // namespace

QString getLocaleInfoText(int32_t item)
{
    const QLocale locale;
    QString text;
    switch (item) {
    case itemDecimalSeparator:
    case itemCurrencyDecimalSeparator:
        text = locale.decimalPoint();
        break;
    case itemLeadingZero:
        // Numbers below 1 are always written with their leading zero.
        text = QStringLiteral("1");
        break;
    case itemCurrencySymbol:
        text = locale.currencySymbol();
        break;
    case itemCurrencyThousandSeparator:
        text = locale.groupSeparator();
        break;
    case itemCurrencyDigits:
        text = currencyDigitsText(locale);
        break;
    case itemPositiveCurrencyFormat:
        text = currencyFormatText(locale, false);
        break;
    case itemNegativeCurrencyFormat:
        text = currencyFormatText(locale, true);
        break;
    case itemShortDate:
        text = locale.dateFormat(QLocale::ShortFormat);
        break;
    default:
        break;
    }
    // The system's text ends at its first NUL.
    const qsizetype nul = text.indexOf(QChar(0));
    return nul < 0 ? text : text.left(nul);
}

QString getDecimalSeparator() { return textItem(itemDecimalSeparator, QStringLiteral(".")); }
int32_t getNumberOfDecimalDigits() { return numberItem(itemDecimalDigits, 2); }
bool usesLeadingZero()
{
    const QString t = getLocaleInfoText(itemLeadingZero);
    return t.isEmpty() || longFromString(t) == 1;
}
QString getCurrencySymbol() { return textItem(itemCurrencySymbol, QStringLiteral("$")); }
QString getCurrencyDecimalSeparator() { return textItem(itemCurrencyDecimalSeparator, QStringLiteral(".")); }
QString getCurrencyThousandSeparator() { return textItem(itemCurrencyThousandSeparator, QStringLiteral(",")); }
int32_t getCurrencyDigits() { return numberItem(itemCurrencyDigits, 2); }
int32_t getPositiveCurrencyFormat() { return numberItem(itemPositiveCurrencyFormat, 0); }
int32_t getNegativeCurrencyFormat() { return numberItem(itemNegativeCurrencyFormat, 1); }
QString getShortDateFormat() { return apostrophesToQuotes(textItem(itemShortDate, QStringLiteral("M/d/yy"))); }

namespace {

// The pattern with each year of two digits ("yy", not part of "yyyy") in four.
QString withFourDigitYear(QString pattern)
{
    static const QRegularExpression twoDigits(QStringLiteral("(?<!y)yy(?!y)"));
    return pattern.replace(twoDigits, QStringLiteral("yyyy"));
}

} // namespace

QString shortDateFormat(const QLocale& locale) { return withFourDigitYear(locale.dateFormat(QLocale::ShortFormat)); }

QString shortDate(const QLocale& locale, const QDate& date) { return locale.toString(date, shortDateFormat(locale)); }

QString shortDateTimeFormat(const QLocale& locale)
{
    return withOwnDayPeriod(withFourDigitYear(locale.dateTimeFormat(QLocale::ShortFormat)));
}

QString shortDateTime(const QLocale& locale, const QDateTime& dateTime)
{
    return locale.toString(dateTime, shortDateTimeFormat(locale));
}

QString longTimeFormat(const QLocale& locale)
{
    return withOwnDayPeriod(withoutTimeZone(locale.timeFormat(QLocale::LongFormat)));
}

QString shortTimeFormat(const QLocale& locale)
{
    return withOwnDayPeriod(withoutTimeZone(locale.timeFormat(QLocale::ShortFormat)));
}

namespace {

// The pattern with the fields outside its quoted literals rewritten:
// rewrite is handed the text so far, the pattern and the place of each
// character there, and says whether it wrote it (moving the place on past
// what else it took); a character it did not write is kept.
template <class Rewrite>
QString rewriteUnquoted(const QString& pattern, Rewrite rewrite)
{
    QString out;
    bool quoted = false;
    for (qsizetype i = 0; i < pattern.size(); ++i) {
        const QChar c = pattern.at(i);
        if (c == u'\'')
            quoted = !quoted;
        if (quoted || !rewrite(out, pattern, i))
            out += c;
    }
    return out;
}

} // namespace

QString withOwnDayPeriod(const QString& pattern)
{
    // The locale's patterns mark the morning or afternoon with "AP" (or
    // "A", "ap", "a"), which forces the marker into one case; "Ap" writes
    // it as the locale does.
    return rewriteUnquoted(pattern, [](QString& out, const QString& p, qsizetype& i) {
        if (p.at(i) != u'A' && p.at(i) != u'a')
            return false;
        if (i + 1 < p.size() && (p.at(i + 1) == u'P' || p.at(i + 1) == u'p'))
            ++i;
        out += QStringLiteral("Ap");
        return true;
    });
}

QString withoutTimeZone(const QString& pattern)
{
    // The zone field is a run of "t"; it goes with the blanks before it and
    // the brackets some locales put round it.
    return rewriteUnquoted(pattern, [](QString& out, const QString& p, qsizetype& i) {
               if (p.at(i) != u't')
                   return false;
               while (i + 1 < p.size() && p.at(i + 1) == u't')
                   ++i;
               if (i + 1 < p.size() && (p.at(i + 1) == u')' || p.at(i + 1) == u']'))
                   ++i;
               if (out.endsWith(u'(') || out.endsWith(u'['))
                   out.chop(1);
               while (!out.isEmpty() && out.back().isSpace())
                   out.chop(1);
               return true;
           })
        .trimmed();
}

QString longTime(const QLocale& locale, const QTime& time) { return locale.toString(time, longTimeFormat(locale)); }

QString shortDateLongTime(const QLocale& locale, const QDateTime& dateTime)
{
    return shortDate(locale, dateTime.date()) + u' ' + longTime(locale, dateTime.time());
}

QString plainNumber(const QLocale& locale, double value, int significantDigits)
{
    QLocale written(locale);
    written.setNumberOptions(QLocale::OmitGroupSeparator);
    return written.toString(value, 'g', significantDigits);
}

} // namespace modLocale
