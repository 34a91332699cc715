/*
 * Decides whether an access rule holds at a given moment and carries the rule to and from its
 * tagged text block. writeObject and readObject share the same keys, and assignObject copies by
 * running one rule through both. effectiveDays turns the days option into day numbers for the
 * written block as well as for isRuleValid, so both follow the same choice. isRuleValid goes by
 * the stored dates and does not look at startOption; activateOnFirstCheckIn is what turns a
 * duration into those dates.
 */
#include "visitor/rules/clsAdminResAccessRule.h"

#include "core/taggedtext/modBufferIO.h"
#include "visitor/store/modStoredBlock.h"
#include "data/filter/modZDOMatch.h"
#include "platform/runtime/rtDate.h"
#include "shell/preferences/clsAdminPrdLocal.h"
#include "shell/startup/modApp.h"
#include "visitor/settings/clsOptionsCalendar.h"
#include "visitor/store/modVisitorStores.h"

namespace {

// The default working week: Monday to Friday, the weekend Saturday and
// Sunday (day numbers from 1, Sunday).
const QList<int32_t> kWeekdays{2, 3, 4, 5, 6};
const QList<int32_t> kWeekends{7, 1};

// The calendar of this workstation's location: its weekend and working
// days; the default week while no location preferences are loaded.
const clsOptionsCalendar* locationCalendar()
{
    // The result may be null and is not owned: effectiveDays tests it and uses it within the same
    // call.
    return modVisitorStores::optionsCalendar().get();
}

// Goes through text and double, so a whole number counts whether it is held as a number or as a
// string. Anything else is dropped and a repeated day is kept once, in order of first appearance:
// 2, "3", 2.5, 9, 3 gives 2, 3.
QList<int32_t> dayNumbers(const QVariantList& days)
{
    QList<int32_t> out;
    for (const QVariant& day : days) {
        bool ok = false;
        const double number = day.toString().trimmed().toDouble(&ok);
        // The range is tested before the casts, because casting a double that does not fit in 32
        // bits is undefined.
        if (ok && number >= 1 && number <= 7 && number == static_cast<int32_t>(number)
            && !out.contains(static_cast<int32_t>(number)))
            out.append(static_cast<int32_t>(number));
    }
    return out;
}

// A stored serial of 0 means that no day is set, and comes back as an invalid QDate, which
// isRuleValid tests for.
QDate readDay(QStringView buffer, QStringView key)
{
    const rt::OleDate value = modBufferIO::readDate(buffer, key);
    return value.serial() == 0.0 ? QDate() : value.date();
}

QString writeDay(QStringView key, const QDate& day)
{
    return modBufferIO::writeDate(key, day.isValid() ? rt::OleDate::fromDate(day) : rt::OleDate());
}

} // namespace

// Both the first and the last day belong to the period, so adding 364 gives 365 days: 1 January
// 2023 runs to 31 December 2023.
clsAdminResAccessRule::clsAdminResAccessRule(const QDate& today)
    : startDate(today), endDate(today.addDays(364)), days(kWeekdays + kWeekends)
{
}

// The calendar is asked on each call, so the same rule can give other days once the location's
// week changes. The default week stands in only for a missing calendar; a calendar with an empty
// list gives no days at all.
QList<int32_t> clsAdminResAccessRule::effectiveDays() const
{
    switch (daysOption) {
    case Everyday:
        return kWeekdays + kWeekends;
    case Weekdays: {
        const clsOptionsCalendar* calendar = locationCalendar();
        return calendar ? dayNumbers(calendar->getWeekdays()) : kWeekdays;
    }
    case Weekends: {
        const clsOptionsCalendar* calendar = locationCalendar();
        return calendar ? dayNumbers(calendar->getWeekends()) : kWeekends;
    }
    // SelectedDays lands here, and so does an option number outside the enum.
    default:
        return days;
    }
}

QString clsAdminResAccessRule::writeObject() const
{
    QString inner;
    inner += modBufferIO::writeValue(u"ID", id);
    inner += modBufferIO::writeText(u"Name", name);
    inner += modBufferIO::writeBoolean(u"AllowAccess", allowAccess);
    inner += modBufferIO::writeValue(u"LocationOption", locationOption);
    inner += modBufferIO::writeValue(u"StartOption", startOption);
    inner += writeDay(u"StartDate", startDate);
    inner += writeDay(u"EndDate", endDate);
    inner += modBufferIO::writeBoolean(u"NeverExpires", neverExpires);
    inner += modBufferIO::writeValue(u"Duration", duration);
    inner += modBufferIO::writeText(u"DurationUnit", durationUnit);
    inner += modBufferIO::writeValue(u"DaysOption", daysOption);
    // The days in force are written, not the field itself: under the default week a Weekdays rule
    // writes 2 to 6 whatever its own list holds.
    rt::clsCollection<QVariant> set;
    for (int32_t day : effectiveDays())
        set.add(day);
    inner += modBufferIO::writeCollection(u"Days", &set);
    inner += modBufferIO::writeText(u"StartTime", startTime);
    inner += modBufferIO::writeText(u"EndTime", endTime);
    inner += cardHolderFilter.writeObject();
    return modBufferIO::writeElement(getSaveTag(), inner);
}

// Without an AccessRule element the rule stays untouched and the result is false. Otherwise every
// field is replaced, and a missing item takes the default given here, which is not always that of
// a new rule: a missing DaysOption reads as Weekdays, while a new rule has Everyday.
bool clsAdminResAccessRule::readObject(const QString& buffer)
{
    const std::optional<QStringView> found = modBufferIO::elementView(buffer, getSaveTag());
    if (!found)
        return false;
    const QString inner = found->toString();
    id = modStoredBlock::readInt(inner, u"ID", 0);
    name = modBufferIO::readText(inner, u"Name");
    allowAccess = modBufferIO::readBoolean(inner, u"AllowAccess", true);
    locationOption = modStoredBlock::readInt(inner, u"LocationOption", 1);
    startOption = modStoredBlock::readInt(inner, u"StartOption", 0);
    startDate = readDay(inner, u"StartDate");
    endDate = readDay(inner, u"EndDate");
    neverExpires = modBufferIO::readBoolean(inner, u"NeverExpires", true);
    duration = modStoredBlock::readInt(inner, u"Duration", 0);
    durationUnit = modBufferIO::readText(inner, u"DurationUnit");
    daysOption = modStoredBlock::readInt(inner, u"DaysOption", 1);
    days.clear();
    const rt::clsCollection<QString> set = modBufferIO::readCollection(inner, u"Days");
    // The collection counts from 1. Entries that are not whole numbers from 1 to 7 are skipped.
    for (int i = 1; i <= set.count(); ++i) {
        bool ok = false;
        const int day = set.item(i).trimmed().toInt(&ok);
        if (ok && day >= 1 && day <= 7)
            days.append(day);
    }
    startTime = modBufferIO::readText(inner, u"StartTime");
    endTime = modBufferIO::readText(inner, u"EndTime");
    // Starting from a fresh filter keeps the conditions of a previously read rule from surviving
    // when the block has none.
    cardHolderFilter = clsZDOFilter();
    const QVariant filter = modBufferIO::getElementWithTags(inner, cardHolderFilter.getSaveTag());
    if (filter.isValid())
        cardHolderFilter.readObject(filter.toString());
    return true;
}

bool clsAdminResAccessRule::assignObject(const infPersistent& other)
{
    const auto* rule = dynamic_cast<const clsAdminResAccessRule*>(&other);
    if (!rule)
        return false;
    if (rule != this) {
        const QString block = rule->writeObject();
        readObject(block);
        // Dates missing from a block read as never expiring; a copy keeps
        // the source's own values.
        neverExpires = rule->neverExpires;
        // The block carried the effective days, so the source's own list is put back; otherwise a
        // Weekdays rule would lose the days once selected by hand.
        days = rule->days;
    }
    return true;
}

// The first format that fits wins: "9:05:00 pm" gives 21:05:00 and "17:30" gives 17:30:00.
QTime clsAdminResAccessRule::readTimeOfDay(const QString& text)
{
    const QString t = text.trimmed().toUpper();
    for (const char* format : {"hh:mm:ss AP", "h:mm:ss AP", "HH:mm:ss", "H:mm:ss", "HH:mm"}) {
        const QTime time = QTime::fromString(t, QString::fromLatin1(format));
        if (time.isValid())
            return time;
    }
    return QTime();
}

QDate clsAdminResAccessRule::addDuration(const QDate& start, int32_t duration, const QString& unit)
{
    const QString u = unit.trimmed().toLower();
    if (u == QLatin1String("d"))
        return start.addDays(duration);
    // The 64-bit factor keeps a large number of weeks from overflowing before addDays sees it.
    if (u == QLatin1String("ww"))
        return start.addDays(7LL * duration);
    // QDate moves to the last day of a shorter month.
    if (u == QLatin1String("m"))
        return start.addMonths(duration);
    if (u == QLatin1String("yyyy"))
        return start.addYears(duration);
    return QDate();
}

// Works once per rule, since the changed start option makes a second call return false. A rule of
// 2 "ww" activated on 10 March ends on 24 March, that day included. neverExpires is left alone,
// and while it is set the new end date has no effect.
bool clsAdminResAccessRule::activateOnFirstCheckIn(const QDate& today)
{
    if (startOption != StartOnFirstCheckIn)
        return false;
    startDate = today;
    const QDate end = addDuration(today, duration, durationUnit);
    // An unknown unit gives no end, and the previous end date stays.
    if (end.isValid())
        endDate = end;
    startOption = StartSpecificDate;
    return true;
}

// The tests run from filter to period, weekday and time, and the first that fails settles the
// result. A filter error is therefore returned even for a rule whose period is over. allowAccess
// plays no part: Valid means that the rule applies, not that it lets anyone in.
clsAdminResAccessRule::Validity clsAdminResAccessRule::isRuleValid(const QDateTime& now, const infZDORecordset* record,
                                                                   QString* error) const
{
    if (record) {
        switch (modZDO::matchCurrentRecord(&cardHolderFilter, record, error)) {
        case modZDO::MatchResult::Matches:
            break;
        case modZDO::MatchResult::NoMatch:
            return Validity::NotValid;
        case modZDO::MatchResult::Error:
            return Validity::Error;
        }
    }
    const QDate today = now.date();
    if (!startDate.isValid() || today < startDate)
        return Validity::NotValid;
    if (!neverExpires && (!endDate.isValid() || today > endDate))
        return Validity::NotValid;
    // Qt counts Monday 1 .. Sunday 7; the rule Sunday 1 .. Saturday 7.
    const int32_t weekday = today.dayOfWeek() % 7 + 1;
    // Sunday arrives here as 7 % 7 + 1 = 1 and Saturday as 6 % 7 + 1 = 7.
    if (!effectiveDays().contains(weekday))
        return Validity::NotValid;
    // Milliseconds are dropped so that half a second past 23:59:59 still lies within a window
    // ending at 11:59:59 PM.
    const QTime time = QTime(now.time().hour(), now.time().minute(), now.time().second());
    // With a window from 22:00:00 to 06:00:00, 23:30 passes as late enough, 05:00 as early enough,
    // and 12:00 fails both.
    const QTime from = readTimeOfDay(startTime);
    const QTime to = readTimeOfDay(endTime);
    // A time that cannot be read does not limit the window.
    if (from.isValid() && to.isValid() && to < from)
        return time >= from || time <= to ? Validity::Valid : Validity::NotValid;
    if (from.isValid() && time < from)
        return Validity::NotValid;
    if (to.isValid() && time > to)
        return Validity::NotValid;
    return Validity::Valid;
}
