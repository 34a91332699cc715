#include "windows/desk/clsAutoCheckOut.h"

QDateTime clsAutoCheckOut::lastSetTime() const
{
    const QDateTime n = now();
    QDateTime at(n.date(), m_time);
    if (at > n)
        at = at.addDays(-1);
    return at;
}

bool clsAutoCheckOut::isDue()
{
    const QDate last = m_read ? m_read() : m_lastRun;
    if (!last.isValid()) {
        markDone();
        return false;
    }
    return last < lastSetTime().date();
}

void clsAutoCheckOut::markDone()
{
    const QDate served = lastSetTime().date();
    m_lastRun = served;
    if (m_write)
        m_write(served);
}
