#pragma once
// Number, currency and date settings of the user's locale (the default
// QLocale), read as the text data sources take them for the defaults of a
// text file's format. Items are numbered as the system's locale items are
// (LOCALE_SDECIMAL 14, ...); an item the platform cannot give reads empty,
// and each getter then answers its fixed default.
#include <QString>

class QDate;
class QDateTime;
class QTime;
class QLocale;
#include <cstdint>

namespace modLocale {

enum LocaleItem : int32_t {
    itemDecimalSeparator = 14,
    itemDecimalDigits = 17,
    itemLeadingZero = 18,
    itemCurrencySymbol = 20,
    itemCurrencyDecimalSeparator = 22,
    itemCurrencyThousandSeparator = 23,
    itemCurrencyDigits = 25,
    itemPositiveCurrencyFormat = 27,
    itemNegativeCurrencyFormat = 28,
    itemShortDate = 31,
};

// The text of one locale item; empty when the item is unknown or the
// locale does not give it.
QString getLocaleInfoText(int32_t item);

QString getDecimalSeparator();           // "."
int32_t getNumberOfDecimalDigits();      // 2
bool usesLeadingZero();                  // true
QString getCurrencySymbol();             // "$"
QString getCurrencyDecimalSeparator();   // "."
QString getCurrencyThousandSeparator();  // ","
int32_t getCurrencyDigits();             // 2
// The system's currency format numbers: positive 0 "$1", 1 "1$", 2 "$ 1",
// 3 "1 $"; negative 0 to 15 ("($1)", "-$1", ... "(1 $)").
int32_t getPositiveCurrencyFormat();     // 0
int32_t getNegativeCurrencyFormat();     // 1
// The short date pattern with literals in double quotes; "M/d/yy".
QString getShortDateFormat();

// A date, or a date and time, shown short in a locale: the locale's short
// pattern with the year in four digits ("11/2/1961", never "11/2/61"), so
// that no date shown reads as another century's.
QString shortDateFormat(const QLocale& locale);
QString shortDate(const QLocale& locale, const QDate& date);
QString shortDateTimeFormat(const QLocale& locale);
QString shortDateTime(const QLocale& locale, const QDateTime& dateTime);

// A time shown long in a locale: hours, minutes and seconds (with the
// morning or afternoon marker where the locale writes one), without the
// time zone the locale's long pattern ends in ("2:05:09 PM", never
// "2:05:09 PM UTC"): a stored time of day belongs to no zone.
QString longTimeFormat(const QLocale& locale);
// The same with hours and minutes, and seconds where the locale's short
// pattern writes them.
QString shortTimeFormat(const QLocale& locale);
// A date or time pattern whose morning or afternoon marker is written as
// the locale writes it ("am" in Hindi, "AM" in English), not forced into
// capitals as the locale's own patterns ask.
QString withOwnDayPeriod(const QString& pattern);
// A time pattern without its zone field, the blanks before it and the
// brackets round it ("H:mm:ss (t)" gives "H:mm:ss").
QString withoutTimeZone(const QString& pattern);
QString longTime(const QLocale& locale, const QTime& time);
// A moment a few seconds or minutes away (the end of a log-on lock): the
// date short with its four-digit year and the time with its seconds
// ("1/3/2027 8:19:38 AM"), so that it never reads as a minute already come.
QString shortDateLongTime(const QLocale& locale, const QDateTime& dateTime);

// A number as a locale writes it (its digits and decimal sign: "0,5" in
// French) with at most the significant digits given and no thousands
// separator, as the program's boxes show measures ("1000", never "1 000").
QString plainNumber(const QLocale& locale, double value, int significantDigits);

} // namespace modLocale
