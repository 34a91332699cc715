#pragma once
// The pattern formatting of the date and time fields, and their calendar
// arithmetic. Pattern letters are read without regard to case:
//   D DD DDD DDDD  day, two-digit day, short and full weekday name
//   M MM MMM MMMM  month, two-digit month, short and full month name
//                  (M or MM right after an hour, or right before seconds,
//                  are the minutes)
//   YY YYYY        two- and four-digit year; Y alone the day of the year
//   W WW Q         weekday number (Sunday 1), week of the year (the week
//                  of 1 January is week 1), quarter
//   H HH N NN S SS hour, minutes, seconds (two-letter forms with a zero)
//   AMPM           the locale's morning/afternoon designator; AM/PM and
//                  A/P the fixed letters in the pattern's case. Any of
//                  them puts the hours on a 12-hour clock.
//   / :            the locale's date and time separators
// A backslash writes the next character as it stands, and text between
// double quotes is written as it stands; every other character is copied.
// Names come in the language of the locale.
#include <QDateTime>
#include <QLocale>
#include <QString>
#include <optional>

namespace modVFFormat {

QString formatDateTime(const QDateTime& value, const QString& pattern, const QLocale& locale = QLocale());
// The locale's short date form and its time form with seconds.
QString shortDate(const QDate& date, const QLocale& locale = QLocale());
QString generalTime(const QTime& time, const QLocale& locale = QLocale());
// The value moved by amount units: "yyyy" years, "q" quarters, "m" months,
// "y", "d" or "w" days, "ww" weeks, "h" hours, "n" minutes, "s" seconds
// (without regard to case). Months keep the day of the month, or the last
// day of a shorter month. nullopt for another unit or a result outside
// the years 100 to 9999.
std::optional<QDateTime> addInterval(const QString& unit, int64_t amount, const QDateTime& value);

} // namespace modVFFormat
