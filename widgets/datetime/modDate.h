#pragma once
// Dates as the program shows, reads and compares them. A loose value is a
// QVariant that is empty, a text, or a date-time value (rt::OleDate: days
// since 30 December 1899, the time of day as the fraction). Texts follow
// the user's locale (QLocale()): the short-date text, the long-time text,
// and the default text (the time alone on the zero date, the date alone at
// midnight, else both). Weekday numbers run from 1 Sunday to 7 Saturday.
//
// Date patterns use d, dd, ddd, dddd, M, MM, MMM, MMMM, yy and yyyy; "/" is
// the locale's date separator; text between double quotes is copied.
#include "platform/runtime/rtDate.h"

#include <QString>
#include <QVariant>
#include <QVariantList>
#include <cstdint>

class QWidget;

namespace modDate {

inline constexpr int32_t kDateTimeKindBoth = 0;
inline constexpr int32_t kDateTimeKindDate = 1;
inline constexpr int32_t kDateTimeKindTime = 2;

// Patterns and the date format box (a QListWidget or QComboBox).
QString getDateFormatPattern(int32_t index);
// The display format of a time box in the language shown: the language's
// own clock (24 hours in French, Spanish and Dutch, its own morning and
// afternoon marker in English and Hindi) with hours, minutes and seconds.
QString timeBoxFormat();
QString normalizeDatePattern(const QString& pattern);
QString replaceApostrophesWithQuotes(const QString& text);
QString replaceQuotesWithApostrophes(const QString& text);
QString formatDate(const QDate& date, const QString& pattern);
QString formatDateText(const QString& text, const QString& pattern, bool upperCase);
void fillDateFormatBox(QWidget* box, const QString& sampleText, int32_t selectedIndex);
bool selectDateFormatItem(QWidget* box, const QString& pattern);

// Weekdays.
void fillWeekdayBox(QWidget* box);
int32_t getSystemFirstDayOfWeek();
bool isWeekdayInSet(int32_t weekday, const QVariantList* weekdays);
QString getWeekdaySetText(const QVariantList* weekdays);
QString removeWeekdayNames(const QString& text);
QString getWeekdayName(int32_t weekday, bool abbreviated);

// Range boundaries (the argument's time of day kept; the year ones midnight).
rt::OleDate getFirstDayOfMonth(const rt::OleDate& value);
rt::OleDate getLastDayOfMonth(const rt::OleDate& value);
rt::OleDate getFirstDayOfWeek(const rt::OleDate& value);
rt::OleDate getLastDayOfWeek(const rt::OleDate& value);
rt::OleDate getFirstDayOfCurrentYear();
rt::OleDate getLastDayOfCurrentYear();

// The texts of a date-time value in the user's locale.
QString shortDateText(const rt::OleDate& value);
QString longTimeText(const rt::OleDate& value);
QString defaultText(const rt::OleDate& value);
// Reads a loose value as a date-time; False for a value that is none.
bool readDateTime(const QVariant& value, rt::OleDate& result);

// Conversions of loose values.
bool hasDatePart(const QVariant& value);
bool hasTimePart(const QVariant& value);
QVariant getShortDateText(const QVariant& value);
QVariant getTimeValue(const QVariant& value);
QVariant getDateTimeValue(const QVariant& value);
QString getDateText(const QVariant& value);
QString getTimeText(const QVariant& value);
QVariant convertValueForDateTimeKind(const QVariant& value, int32_t kind);
int32_t getSecondsBetweenTimes(const QVariant& first, const QVariant& second);

// Date-time kinds: 0 both, 1 date only, 2 time only.
int32_t normalizeDateTimeKind(int32_t kind);
bool isDateShownForKind(int32_t kind);
bool isTimeShownForKind(int32_t kind);

// True for the empty value, Null, an empty text or an empty list.
bool isEmptyValue(const QVariant& value);

} // namespace modDate
