/*
 * Resolves a date option into a first and last moment and builds the condition on the event date
 * from them. getCondition passes the context's day to applyDateOption, which asks rangeOf for the
 * days and overwrites the stored ends; this is why getCondition is not const. Custom has no
 * computed range, so its stored ends go into the condition as they are.
 */
#include "visitor/logs/clsAdminLogChoiceDate.h"

#include "core/taggedtext/modBufferIO.h"
#include "platform/runtime/rtDate.h"
#include "visitor/store/modStoredBlock.h"

#include <QLocale>

namespace {

QDateTime dayStart(const QDate& d) { return QDateTime(d, QTime(0, 0, 0)); }
QDateTime dayEnd(const QDate& d) { return QDateTime(d, QTime(23, 59, 59)); }

} // namespace

clsAdminLogChoiceDate::clsAdminLogChoiceDate()
{
    // The ends match the default option Today, so the getters give a usable range before any
    // condition is built.
    const QDate today = QDate::currentDate();
    m_start = dayStart(today);
    m_end = dayEnd(today);
}

bool clsAdminLogChoiceDate::rangeOf(int32_t option, const QDate& today, QDate& first, QDate& last)
{
    const int weekStart = static_cast<int>(QLocale().firstDayOfWeek());
    // Days run from 1 for Monday to 7 for Sunday. Adding 7 keeps the left side of % from going
    // negative: on a Wednesday with weeks starting on Sunday, (3 - 7 + 7) % 7 = 3 days back.
    const QDate weekFirst = today.addDays(-((today.dayOfWeek() - weekStart + 7) % 7));
    const QDate monthFirst(today.year(), today.month(), 1);
    const QDate yearFirst(today.year(), 1, 1);
    switch (option) {
    case Today: first = today; last = today; return true;
    case ThisWeek: first = weekFirst; last = weekFirst.addDays(6); return true;
    case ThisWeekToDate: first = weekFirst; last = today; return true;
    // Stepping to the next month's first day and back one handles every month length: 1 February
    // 2024 gives 1 March, then 29 February.
    case ThisMonth: first = monthFirst; last = monthFirst.addMonths(1).addDays(-1); return true;
    case ThisMonthToDate: first = monthFirst; last = today; return true;
    case ThisYear: first = yearFirst; last = QDate(today.year(), 12, 31); return true;
    case ThisYearToDate: first = yearFirst; last = today; return true;
    default: return false;
    }
}

void clsAdminLogChoiceDate::applyDateOption(const QDate& today)
{
    QDate first, last;
    // Without a computed range the stored ends stay untouched, which is what preserves a Custom
    // range.
    if (!rangeOf(m_option, today, first, last))
        return;
    m_start = dayStart(first);
    m_end = dayEnd(last);
}

LogCondition clsAdminLogChoiceDate::getCondition(const LogQueryContext& context)
{
    if (m_option == All)
        return {};
    applyDateOption(context.now.date());
    return {QStringLiteral("((logPerson.DateOfEvent >= ?) AND (logPerson.DateOfEvent <= ?))"), {m_start, m_end}};
}

QString clsAdminLogChoiceDate::writeObject() const
{
    using namespace modBufferIO;
    QString c;
    c += writeValue(u"DateOption", m_option);
    c += writeDate(u"StartDate", rt::OleDate::fromDateTime(m_start));
    c += writeDate(u"EndDate", rt::OleDate::fromDateTime(m_end));
    c += writeBoolean(u"AllowOverride", m_allowOverride);
    return writeElement(getSaveTag(), c);
}

bool clsAdminLogChoiceDate::readObject(const QString& buffer)
{
    using namespace modBufferIO;
    if (buffer.isEmpty())
        return false;
    m_option = modStoredBlock::readInt(buffer, u"DateOption", All);
    // The ends are taken as stored; a relative option replaces them at the next applyDateOption or
    // getCondition.
    m_start = readDate(buffer, u"StartDate").toDateTime();
    m_end = readDate(buffer, u"EndDate").toDateTime();
    m_allowOverride = readBoolean(buffer, u"AllowOverride", false);
    return true;
}

bool clsAdminLogChoiceDate::assignObject(const infPersistent& other)
{
    const auto* o = dynamic_cast<const clsAdminLogChoiceDate*>(&other);
    if (!o)
        return false;
    m_option = o->m_option;
    m_start = o->m_start;
    m_end = o->m_end;
    m_allowOverride = o->m_allowOverride;
    return true;
}
