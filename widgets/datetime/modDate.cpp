/*
 * Reads, converts and formats dates and times that travel as QVariants holding rt::OleDate, Qt
 * date types, numbers or text. The converters go through readDateTime, which yields an
 * rt::OleDate: whole days from the zero date, with the time of day as the fraction. A time without
 * a date lies on the zero date, and the part tests and defaultText rely on that. Unreadable input
 * ends as an invalid QVariant or an empty string, and isEmptyValue treats both alike. A second
 * group formats dates by pattern and fills list or combo boxes with formats and weekdays, numbered
 * from Sunday (1) to Saturday (7).
 */
#include "widgets/datetime/modDate.h"

#include "core/helpers/modLocale.h"

#include "platform/runtime/rtVariant.h"
#include "widgets/datetime/modDatePatternsTable.h"
#include "widgets/lists/modListControls.h"

#include <QComboBox>
#include <QListWidget>
#include <QLocale>
#include <QRegularExpression>

#include <cmath>

namespace modDate {

namespace {

// Serial 0. A time without a date is put on this day, so a value on 30 December 1899 is taken as a
// time alone and not as that date.
const QDate kZeroDate(1899, 12, 30);

// Qt numbers weekdays from Monday (1) to Sunday (7).
int32_t sundayBased(int qtDay)
{
    // Sunday: 7 % 7 + 1 = 1. Monday: 1 % 7 + 1 = 2.
    return qtDay % 7 + 1;
}

int qtDayOf(int32_t weekday)
{
    // The inverse of sundayBased. Sunday: (1 + 5) % 7 + 1 = 7. Monday: (2 + 5) % 7 + 1 = 1.
    return (weekday + 5) % 7 + 1;
}

QString longTimeFormat()
{
    return modLocale::longTimeFormat(QLocale());
}

QStringList withFourDigitYears(const QStringList& formats)
{
    QStringList all;
    for (const QString& f : formats) {
        all.append(f);
        // "M/d/yy" is followed by "M/d/yyyy", so a year typed either way is read. The order of the
        // list is kept, as the first format that fits wins.
        if (f.contains(QStringLiteral("yy")) && !f.contains(QStringLiteral("yyyy"))) {
            QString four = f;
            four.replace(QStringLiteral("yy"), QStringLiteral("yyyy"));
            all.append(four);
        }
    }
    return all;
}

QStringList dateFormats()
{
    const QLocale locale;
    // The order settles ambiguous text. The locale's own forms stand before the fixed
    // "MM/dd/yyyy", so under a day-first locale "03/05/2024" is 3 May.
    return withFourDigitYears({locale.dateFormat(QLocale::ShortFormat), locale.dateFormat(QLocale::LongFormat),
                               locale.dateFormat(QLocale::NarrowFormat), QStringLiteral("MMMM d yyyy"),
                               QStringLiteral("MMMM d, yyyy"), QStringLiteral("d MMMM yyyy"),
                               QStringLiteral("MMM d yyyy"), QStringLiteral("MMM d, yyyy"),
                               QStringLiteral("d MMM yyyy"), QStringLiteral("d-MMM-yy"),
                               QStringLiteral("yyyy-MM-dd"), QStringLiteral("MM/dd/yyyy")});
}

QStringList timeFormats()
{
    const QLocale locale;
    return {longTimeFormat(),
            modLocale::shortTimeFormat(locale),
            QStringLiteral("h:mm:ss AP"),
            QStringLiteral("h:mm AP"),
            QStringLiteral("h AP"),
            QStringLiteral("H:mm:ss"),
            QStringLiteral("H:mm")};
}

// Two-digit years fall in 1930 to 2029.
QDate fixCentury(QDate date, const QString& format)
{
    // Qt reads two-digit years into the 1900s: "29" comes as 1929 and moves to 2029, while "30"
    // stays 1930. Formats with a four-digit year are passed over, so a typed 1905 stands.
    if (date.isValid() && format.contains(QStringLiteral("yy")) && !format.contains(QStringLiteral("yyyy")) &&
        date.year() < 1930)
        date = date.addYears(100);
    return date;
}

bool readDate(const QString& text, QDate& date)
{
    const QLocale locale;
    for (const QString& format : dateFormats()) {
        // The C locale comes second for each format, so English month names are read whatever the
        // user's language. The caller's date is written only on success.
        for (const QLocale& l : {locale, QLocale::c()}) {
            const QDate d = fixCentury(l.toDate(text, format), format);
            if (d.isValid()) {
                date = d;
                return true;
            }
        }
    }
    return false;
}

bool readTime(const QString& text, QTime& time)
{
    for (const QString& format : timeFormats()) {
        // The C locale lets "AM" and "PM" be read even where the user's language has other marks.
        for (const QLocale& l : {QLocale(), QLocale::c()}) {
            const QTime t = l.toTime(text, format);
            if (t.isValid()) {
                time = t;
                return true;
            }
        }
    }
    return false;
}

bool readText(const QString& raw, rt::OleDate& result)
{
    // Runs of blanks become one, so the split further down can look for single spaces.
    const QString text = raw.simplified();
    if (text.isEmpty())
        return false;
    QDate date;
    QTime time;
    // The whole text is tried as a date before any split, as a date such as "March 5, 2024" has
    // blanks of its own.
    if (readDate(text, date)) {
        result = rt::OleDate::fromDate(date);
        return true;
    }
    if (readTime(text, time)) {
        result = rt::OleDate::fromDateTime(QDateTime(kZeroDate, time));
        return true;
    }
    // A date followed by a time: try every split at a blank.
    for (qsizetype at = text.indexOf(u' '); at > 0; at = text.indexOf(u' ', at + 1)) {
        // For "Mar 5, 2024 5:30 PM" the splits after "Mar" and "Mar 5," fail, and the one after
        // "2024" gives a date and a time. The date has to come first.
        if (readDate(text.left(at), date) && readTime(text.mid(at + 1), time)) {
            result = rt::OleDate::fromDateTime(QDateTime(date, time));
            return true;
        }
    }
    return false;
}

double timeFraction(const rt::OleDate& value)
{
    const double serial = value.serial();
    // Before the zero date the serial is negative, but its fraction still counts forward from
    // midnight: -1.25 is 06:00 on 29 December 1899. Hence the size of the fraction, 0.25, is taken
    // without its sign.
    return std::fabs(serial - std::trunc(serial));
}

QString dateSeparator()
{
    const QString shortFormat = QLocale().dateFormat(QLocale::ShortFormat);
    // The first character that is no letter is taken: "/" from "M/d/yy", "." from "dd.MM.yyyy".
    for (const QChar c : shortFormat) {
        if (!c.isLetter())
            return QString(c);
    }
    return QStringLiteral("/");
}

QString formatToken(const QDate& date, QChar letter, int count)
{
    const QLocale locale;
    switch (letter.unicode()) {
    case 'd':
        if (count == 1)
            return QString::number(date.day());
        if (count == 2)
            return QStringLiteral("%1").arg(date.day(), 2, 10, QLatin1Char('0'));
        if (count == 3)
            return locale.dayName(date.dayOfWeek(), QLocale::ShortFormat);
        return locale.dayName(date.dayOfWeek(), QLocale::LongFormat);
    case 'M':
        if (count == 1)
            return QString::number(date.month());
        if (count == 2)
            return QStringLiteral("%1").arg(date.month(), 2, 10, QLatin1Char('0'));
        if (count == 3)
            return locale.monthName(date.month(), QLocale::ShortFormat);
        return locale.monthName(date.month(), QLocale::LongFormat);
    // The year. One or two letters give two digits, so 2005 becomes "05"; more give the whole
    // year.
    default:
        if (count <= 2)
            return QStringLiteral("%1").arg(date.year() % 100, 2, 10, QLatin1Char('0'));
        return QString::number(date.year());
    }
}

void addBoxItem(QWidget* box, const QString& text, int32_t data)
{
    // Boxes are handed about as plain widgets. A list and a combo box are served, and other kinds
    // are passed over.
    if (auto* list = qobject_cast<QListWidget*>(box))
        modListControls::addListItem(list, text, data);
    else if (auto* combo = qobject_cast<QComboBox*>(box))
        modListControls::addListItem(combo, text, data);
}

void clearBox(QWidget* box)
{
    if (auto* list = qobject_cast<QListWidget*>(box))
        list->clear();
    else if (auto* combo = qobject_cast<QComboBox*>(box))
        combo->clear();
}

int32_t boxCount(const QWidget* box)
{
    if (const auto* list = qobject_cast<const QListWidget*>(box))
        return list->count();
    if (const auto* combo = qobject_cast<const QComboBox*>(box))
        return combo->count();
    return 0;
}

int32_t boxItemData(const QWidget* box, int32_t i)
{
    // The index must be below boxCount. That is 0 for a widget of another kind, so a loop bounded
    // by it never brings one to the combo box cast.
    if (const auto* list = qobject_cast<const QListWidget*>(box))
        return list->item(i)->data(Qt::UserRole).toInt();
    return qobject_cast<const QComboBox*>(box)->itemData(i).toInt();
}

bool isBlank(const QVariant& value)
{
    // isEmptyValue does not trim, so a text of blanks alone is not empty to it. The converters ask
    // both, and such a text then gives the empty value.
    return value.typeId() == QMetaType::QString && value.toString().trimmed().isEmpty();
}

} // namespace

QString timeBoxFormat()
{
    QString format = modLocale::shortTimeFormat(QLocale());
    // With the short format "h:mm AP" the seconds go in after the minutes, "h:mm:ss AP", and the
    // hour is doubled below, "hh:mm:ss AP". A format without "mm" gets no seconds.
    if (!format.contains(QLatin1Char('s'))) {
        const qsizetype minutes = format.indexOf(QStringLiteral("mm"));
        if (minutes >= 0)
            format.insert(minutes + 2, QStringLiteral(":ss"));
    }
    // Two-digit hours, so the hour part takes two typed digits as the
    // others do.
    static const QRegularExpression singleHour(QStringLiteral("(?<![hH])([hH])(?![hH])"));
    // The pattern matches an hour letter only when it stands alone, so "HH" is not doubled again.
    format.replace(singleHour, QStringLiteral("\\1\\1"));
    return format;
}

QString getDateFormatPattern(int32_t index)
{
    // An index outside the table falls back to the first pattern.
    if (index < 0 || index >= static_cast<int32_t>(std::size(kDatePatterns)))
        index = 0;
    return QString::fromLatin1(kDatePatterns[index]);
}

QString normalizeDatePattern(const QString& pattern)
{
    // Splitting at the quotes puts literal text in the odd pieces. Those are copied unchanged, and
    // only the even ones get the letter case that formatDate knows: DD "Day" mmm becomes dd "Day"
    // MMM.
    const QStringList pieces = pattern.split(u'"');
    QString result;
    for (qsizetype i = 0; i < pieces.size(); ++i) {
        if (i % 2 == 1) {
            result += u'"' + pieces[i];
            // A quote that was never closed stays unclosed, as the last piece gets no closing
            // mark.
            if (i != pieces.size() - 1)
                result += u'"';
            continue;
        }
        QString piece = pieces[i];
        for (QChar& c : piece) {
            if (c == u'd' || c == u'D')
                c = u'd';
            else if (c == u'm' || c == u'M')
                c = u'M';
            else if (c == u'y' || c == u'Y')
                c = u'y';
        }
        result += piece;
    }
    return result;
}

// Qt's own formats mark literal text with apostrophes, while formatDate looks for double quotes.
QString replaceApostrophesWithQuotes(const QString& text)
{
    QString result = text;
    return result.replace(u'\'', u'"');
}

QString replaceQuotesWithApostrophes(const QString& text)
{
    QString result = text;
    return result.replace(u'"', u'\'');
}

// Walks the pattern once, taking quoted text, runs of one letter, slashes and single characters in
// turn. The letters must be in the case that normalizeDatePattern gives: "D", "m" and "Y" come out
// as plain text.
QString formatDate(const QDate& date, const QString& pattern)
{
    QString result;
    for (qsizetype i = 0; i < pattern.size();) {
        const QChar c = pattern[i];
        if (c == u'"') {
            const qsizetype end = pattern.indexOf(u'"', i + 1);
            // Without a closing quote the literal runs to the end of the pattern, and the loop
            // ends there.
            const qsizetype stop = end < 0 ? pattern.size() : end;
            result += pattern.mid(i + 1, stop - i - 1);
            i = stop + 1;
        } else if (c == u'd' || c == u'M' || c == u'y') {
            qsizetype run = 1;
            while (i + run < pattern.size() && pattern[i + run] == c)
                ++run;
            qsizetype left = run;
            while (left > 0) {
                // A run is used up at most four letters at a time: "ddddd" gives the weekday's
                // full name and then the day number.
                const int count = static_cast<int>(std::min<qsizetype>(left, 4));
                // Three year letters are taken as two and then one, each giving two digits, so
                // "yyy" turns 2024 into "2424". The next line takes off the same two letters.
                result += formatToken(date, c, c == u'y' && count == 3 ? 2 : count);
                left -= count == 3 && c == u'y' ? 2 : count;
            }
            i += run;
        } else if (c == u'/') {
            // A slash outside quotes stands for the locale's date separator; inside quotes it
            // stays a slash.
            result += dateSeparator();
            ++i;
        } else {
            result += c;
            ++i;
        }
    }
    return result;
}

QString formatDateText(const QString& text, const QString& pattern, bool upperCase)
{
    rt::OleDate value;
    if (!readText(text, value))
        return QString();
    const QString formatted = formatDate(value.date(), pattern);
    // Upper case follows the user's language, as some alphabets have their own rules for it.
    return upperCase ? QLocale().toUpper(formatted) : formatted;
}

void fillDateFormatBox(QWidget* box, const QString& sampleText, int32_t selectedIndex)
{
    if (!box)
        return;
    clearBox(box);
    for (int32_t index = 0; index < static_cast<int32_t>(std::size(kDatePatterns)); ++index) {
        // The pattern's index goes along as item data, so an entry can be traced back to its
        // pattern without reading its text.
        addBoxItem(box, formatDateText(sampleText, getDateFormatPattern(index), false), index);
        if (index == selectedIndex)
            modListControls::selectListItemByItemData(box, QString::number(index));
    }
    // A selectedIndex outside the table matches nothing in the loop, so the first entry is
    // selected.
    if (!modListControls::isAnyListItemSelected(box))
        modListControls::selectListItemByIndex(box, 0);
}

bool selectDateFormatItem(QWidget* box, const QString& pattern)
{
    if (!box)
        return false;
    for (int32_t i = 0; i < boxCount(box); ++i) {
        // The patterns are compared exactly, so the one passed in must be spelled as in the table.
        // If none matches, the first entry is selected and the result is false.
        if (getDateFormatPattern(boxItemData(box, i)) == pattern) {
            if (auto* list = qobject_cast<QListWidget*>(box))
                list->setCurrentRow(i);
            else if (auto* combo = qobject_cast<QComboBox*>(box))
                combo->setCurrentIndex(i);
            return true;
        }
    }
    modListControls::selectListItemByIndex(box, 0);
    return false;
}

void fillWeekdayBox(QWidget* box)
{
    if (!box)
        return;
    clearBox(box);
    const int32_t first = getSystemFirstDayOfWeek();
    for (int32_t i = 1; i <= 7; ++i) {
        // Starts the list on the locale's first day. With Monday (2), i = 1 gives (1 + 2 - 2) % 7
        // + 1 = 2, and i = 7 gives 7 % 7 + 1 = 1, Sunday, at the end.
        const int32_t weekday = ((i + first - 2) % 7) + 1;
        addBoxItem(box, getWeekdayName(weekday, false), weekday);
    }
    // A combo box selects its first entry by itself when it is filled, so the selection is cleared
    // to leave no day chosen.
    if (auto* list = qobject_cast<QListWidget*>(box))
        list->setCurrentRow(-1);
    else if (auto* combo = qobject_cast<QComboBox*>(box))
        combo->setCurrentIndex(-1);
}

int32_t getSystemFirstDayOfWeek()
{
    return sundayBased(QLocale().firstDayOfWeek());
}

bool isWeekdayInSet(int32_t weekday, const QVariantList* weekdays)
{
    if (!weekdays)
        return false;
    for (const QVariant& member : *weekdays) {
        bool ok = false;
        const double number = member.typeId() == QMetaType::QString ? member.toString().trimmed().toDouble(&ok)
                                                                     : member.toDouble(&ok);
        // Compared as a double, so that 2.5 matches no day instead of being rounded to one. Text
        // members count too, with blanks around them ignored.
        if (ok && number == weekday)
            return true;
    }
    return false;
}

QString getWeekdayName(int32_t weekday, bool abbreviated)
{
    if (weekday < 1 || weekday > 7)
        return QString();
    return QLocale().dayName(qtDayOf(weekday), abbreviated ? QLocale::ShortFormat : QLocale::LongFormat);
}

QString getWeekdaySetText(const QVariantList* weekdays)
{
    if (!weekdays)
        return QString();
    QString text;
    for (const QVariant& member : *weekdays)
        text += getWeekdayName(member.toInt(), true) + u' ';
    return text.trimmed();
}

QString removeWeekdayNames(const QString& text)
{
    QString result = text.trimmed();
    result.replace(u',', u' ');
    const int32_t first = getSystemFirstDayOfWeek();
    for (int32_t i = 1; i <= 7; ++i) {
        const int32_t weekday = ((i + first - 2) % 7) + 1;
        // The full name goes before the short one: taking "Mon" out of "Monday" first would leave
        // "day" behind. The blanks that remain do no harm to readText, which collapses them.
        result.remove(getWeekdayName(weekday, false), Qt::CaseInsensitive);
        result.remove(getWeekdayName(weekday, true), Qt::CaseInsensitive);
    }
    return result;
}

rt::OleDate getFirstDayOfMonth(const rt::OleDate& value)
{
    // Only whole days are taken off, so the time of day stays: on the 17th the shift is 1 - 17 =
    // -16.
    return rt::OleDate(value.serial() + (1 - value.date().day()));
}

rt::OleDate getLastDayOfMonth(const rt::OleDate& value)
{
    // Goes to the same day next month and back by that day's number. From 15 February 2024 that is
    // 29 days on and 15 back, the 29th. From 31 January 2023 addMonths stops at 28 February, 28 on
    // and 28 back, so the 31st stays.
    const QDate next = value.date().addMonths(1);
    const double shifted = value.serial() + value.date().daysTo(next);
    return rt::OleDate(shifted - next.day());
}

rt::OleDate getFirstDayOfWeek(const rt::OleDate& value)
{
    const int32_t weekday = sundayBased(value.date().dayOfWeek());
    // The place of the day in the locale's week, 1 to 7. Sunday in a week that starts on Monday:
    // (1 - 2 + 7) % 7 + 1 = 7, so six days are taken off. The added 7 keeps the remainder from
    // going negative.
    const int32_t position = ((weekday - getSystemFirstDayOfWeek() + 7) % 7) + 1;
    return rt::OleDate(value.serial() - (position - 1));
}

rt::OleDate getLastDayOfWeek(const rt::OleDate& value)
{
    return rt::OleDate(getFirstDayOfWeek(value).serial() + 6);
}

rt::OleDate getFirstDayOfCurrentYear()
{
    return rt::OleDate::fromDate(QDate(QDate::currentDate().year(), 1, 1));
}

rt::OleDate getLastDayOfCurrentYear()
{
    return rt::OleDate::fromDate(QDate(QDate::currentDate().year(), 12, 31));
}

QString shortDateText(const rt::OleDate& value)
{
    return QLocale().toString(value.date(), QLocale::ShortFormat);
}

QString longTimeText(const rt::OleDate& value)
{
    return QLocale().toString(value.time(), longTimeFormat());
}

QString defaultText(const rt::OleDate& value)
{
    // Tested before midnight, so that midnight on the zero date is still written as a time. On any
    // other day midnight is left out and the date stands alone.
    if (value.date() == kZeroDate)
        return longTimeText(value);
    if (value.time() == QTime(0, 0))
        return shortDateText(value);
    return shortDateText(value) + u' ' + longTimeText(value);
}

bool readDateTime(const QVariant& value, rt::OleDate& result)
{
    if (!value.isValid() || value.isNull())
        return false;
    // Tells the program's own date type apart by its registered id before the switch on Qt's
    // built-in types.
    if (value.typeId() == qMetaTypeId<rt::OleDate>()) {
        result = value.value<rt::OleDate>();
        return true;
    }
    switch (value.typeId()) {
    case QMetaType::QDateTime: result = rt::OleDate::fromDateTime(value.toDateTime()); return true;
    case QMetaType::QDate: result = rt::OleDate::fromDate(value.toDate()); return true;
    case QMetaType::QTime: result = rt::OleDate::fromDateTime(QDateTime(kZeroDate, value.toTime())); return true;
    case QMetaType::QString: return readText(value.toString(), result);
    default: break;
    }
    // Other types count as a serial if they convert to a number: 1.5 is noon on 31 December 1899.
    // Text never gets here, so "45000" is not taken as a serial.
    bool ok = false;
    const double serial = value.toDouble(&ok);
    if (ok)
        result = rt::OleDate(serial);
    return ok;
}

bool hasDatePart(const QVariant& value)
{
    rt::OleDate date;
    return readDateTime(value, date) && shortDateText(date) != shortDateText(rt::OleDate(0.0));
}

bool hasTimePart(const QVariant& value)
{
    rt::OleDate date;
    if (!readDateTime(value, date))
        return false;
    // On the zero date even midnight is a time, so "12:00 AM" alone passes; on a real date
    // midnight counts as no time given.
    return shortDateText(date) == shortDateText(rt::OleDate(0.0)) ||
           longTimeText(date) != longTimeText(rt::OleDate(0.0));
}

QVariant getShortDateText(const QVariant& value)
{
    // hasDatePart is false for text that cannot be read, so such text gives the empty value as
    // well.
    if (isEmptyValue(value) || isBlank(value) || !hasDatePart(value))
        return QVariant();
    rt::OleDate date;
    if (!readDateTime(value, date))
        return QString();
    return shortDateText(date);
}

QVariant getTimeValue(const QVariant& value)
{
    if (isEmptyValue(value) || isBlank(value) || !hasTimePart(value))
        return QVariant();
    rt::OleDate date;
    // Writing the value as text and reading it back drops whatever the text does not show, such as
    // parts of a second. Only the fraction is then kept, so 17:30 on any date becomes about 0.7292
    // on the zero date.
    if (!readDateTime(value, date) || !readText(defaultText(date), date))
        return QString();
    return QVariant::fromValue(rt::OleDate(timeFraction(date)));
}

QVariant getDateTimeValue(const QVariant& value)
{
    if (isEmptyValue(value) || isBlank(value))
        return QVariant();
    rt::OleDate date;
    // Text that cannot be read gives an empty string here, while empty input gives an invalid
    // QVariant; isEmptyValue is true for both.
    if (!readDateTime(value, date))
        return QString();
    return QVariant::fromValue(date);
}

QString getDateText(const QVariant& value)
{
    if (isEmptyValue(value))
        return QString();
    rt::OleDate date;
    if (!readDateTime(value, date))
        return QString();
    return defaultText(date);
}

QString getTimeText(const QVariant& value)
{
    // The same rule serves for times: what getTimeValue returns lies on the zero date, so
    // defaultText writes the time alone.
    return getDateText(value);
}

QVariant convertValueForDateTimeKind(const QVariant& value, int32_t kind)
{
    switch (kind) {
    case kDateTimeKindDate: return getShortDateText(value);
    case kDateTimeKindTime: return getTimeValue(value);
    default: return getDateTimeValue(value);
    }
}

int32_t getSecondsBetweenTimes(const QVariant& first, const QVariant& second)
{
    const auto seconds = [](const QVariant& v) {
        const QVariant time = getTimeValue(v);
        // A missing or unreadable time counts as midnight, 0 seconds.
        if (time.typeId() != qMetaTypeId<rt::OleDate>())
            return 0;
        return time.value<rt::OleDate>().time().msecsSinceStartOfDay() / 1000;
    };
    // Negative when the second time is the earlier one, with no wrap past midnight: from 17:30 to
    // 9:00 is 32400 - 63000 = -30600.
    return seconds(second) - seconds(first);
}

int32_t normalizeDateTimeKind(int32_t kind)
{
    return kind == kDateTimeKindDate || kind == kDateTimeKindTime ? kind : kDateTimeKindBoth;
}

bool isDateShownForKind(int32_t kind)
{
    // Tests for the one kind that hides the part, so an unknown kind shows both, in line with
    // normalizeDateTimeKind.
    return kind != kDateTimeKindTime;
}

bool isTimeShownForKind(int32_t kind)
{
    return kind != kDateTimeKindDate;
}

bool isEmptyValue(const QVariant& value)
{
    if (!value.isValid() || rt::isNull(value))
        return true;
    if (value.typeId() == QMetaType::QString)
        return value.toString().isEmpty();
    if (value.typeId() == QMetaType::QVariantList)
        return value.toList().isEmpty();
    return false;
}

} // namespace modDate
