/*
 * Decides whether a daily check-out is due by comparing the latest set time with the moment served
 * so far. That moment goes through the caller's store when one is given, otherwise through a
 * member.
 */
#include "windows/desk/clsAutoCheckOut.h"

QDateTime clsAutoCheckOut::lastSetTime() const
{
    const QDateTime n = now();
    QDateTime at(n.date(), m_time);
    // With 23:00 set and the clock at 00:10, today's 23:00 is still ahead, so yesterday's counts.
    if (at > n)
        at = at.addDays(-1);
    return at;
}

void clsAutoCheckOut::setSchedule(bool on, const QTime& time)
{
    const bool changed = m_scheduleKnown && on && (!m_on || time != m_time);
    m_scheduleKnown = true;
    m_on = on;
    if (time.isValid())
        m_time = time;
    if (changed || (on && !served().isValid()))
        serveThrough(now());
}

bool clsAutoCheckOut::isDue()
{
    const QDateTime last = served();
    if (!last.isValid()) {
        serveThrough(now());
        return false;
    }
    return lastSetTime() > last;
}

void clsAutoCheckOut::markDone()
{
    const QDateTime last = served();
    const QDateTime at = lastSetTime();
    // The moment served never moves back here, as after a schedule change that served up to a
    // later time.
    serveThrough(last.isValid() && last > at ? last : at);
}

void clsAutoCheckOut::serveThrough(const QDateTime& moment)
{
    m_served = moment;
    if (m_write)
        m_write(moment);
}

QString clsAutoCheckOut::toStored(const QDateTime& served) { return served.toString(Qt::ISODateWithMs); }

QDateTime clsAutoCheckOut::fromStored(const QString& text)
{
    const QString t = text.trimmed();
    if (t.size() == 10) {
        const QDate day = QDate::fromString(t, Qt::ISODate);
        return day.isValid() ? QDateTime(day, QTime(23, 59, 59, 999)) : QDateTime();
    }
    return QDateTime::fromString(t, Qt::ISODateWithMs);
}
