#pragma once
// When the automatic check-out at a set time of day is due. It runs at the
// first tick at or after the set time and keeps the date of the set time
// it served, so a tick late after midnight, or the first tick after the
// program was closed over the set time, still runs the one that was missed,
// and no set time runs twice.
#include <QDate>
#include <QDateTime>
#include <QTime>
#include <functional>

class clsAutoCheckOut {
public:
    void setClock(std::function<QDateTime()> clock) { m_clock = std::move(clock); }
    void setTimeOfDay(const QTime& time) { m_time = time; }
    // The date of the last set time served, kept where the caller wants it
    // (the workstation's settings store).
    void setLastRunStore(std::function<QDate()> read, std::function<void(const QDate&)> write)
    {
        m_read = std::move(read);
        m_write = std::move(write);
    }

    // True when the check-out is due now; the caller runs it and then calls
    // markDone, so a failed run is tried again at the next tick. With no
    // date kept yet (the option was just turned on) the latest set time
    // counts as served: nobody checked in this morning is checked out for
    // a set time of yesterday.
    bool isDue();
    void markDone();

private:
    // The latest set time at or before now.
    QDateTime lastSetTime() const;
    QDateTime now() const { return m_clock ? m_clock() : QDateTime::currentDateTime(); }

    std::function<QDateTime()> m_clock;
    QTime m_time = QTime(23, 59, 59);
    std::function<QDate()> m_read;
    std::function<void(const QDate&)> m_write;
    QDate m_lastRun;
};
