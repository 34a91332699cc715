#pragma once
// When the automatic check-out at a set time of day is due. It runs at the
// first tick at or after the set time and keeps the moment up to which set
// times were served, so a tick late after midnight, or the first tick after
// the program was closed over the set time, still runs the one that was
// missed, and no set time runs twice.
#include <QDate>
#include <QDateTime>
#include <QTime>
#include <functional>

class clsAutoCheckOut {
public:
    void setClock(std::function<QDateTime()> clock) { m_clock = std::move(clock); }
    // The schedule as the workstation's options give it now (on: the
    // check-out runs at this desk). The first schedule given is the one the
    // desk started with, whose missed run is still run; one turned on, or
    // given another time, while the desk runs counts from that moment: a
    // set time still ahead today runs when it comes (also on a day that
    // already ran an earlier one), one already past waits for tomorrow.
    void setSchedule(bool on, const QTime& time);
    // The moment up to which set times were served, kept where the caller
    // wants it (the workstation's settings store).
    void setLastRunStore(std::function<QDateTime()> read, std::function<void(const QDateTime&)> write)
    {
        m_read = std::move(read);
        m_write = std::move(write);
    }

    // True when the check-out is due now; the caller runs it and then calls
    // markDone, so a failed run is tried again at the next tick. With no
    // moment kept yet every set time before now counts as served: nobody
    // checked in this morning is checked out for a set time of yesterday.
    bool isDue();
    void markDone();

    // The stored form of the moment served; a plain date (as kept before)
    // reads as that whole day served.
    static QString toStored(const QDateTime& served);
    static QDateTime fromStored(const QString& text);

private:
    // The latest set time at or before now.
    QDateTime lastSetTime() const;
    QDateTime now() const { return m_clock ? m_clock() : QDateTime::currentDateTime(); }
    QDateTime served() const { return m_read ? m_read() : m_served; }
    void serveThrough(const QDateTime& moment);

    std::function<QDateTime()> m_clock;
    QTime m_time = QTime(23, 59, 59);
    bool m_scheduleKnown = false;
    bool m_on = false;
    std::function<QDateTime()> m_read;
    std::function<void(const QDateTime&)> m_write;
    QDateTime m_served;
};
