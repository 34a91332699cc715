#pragma once
// The job's system data: the date and time taken when it was made. Every
// date and time field drawn through one draw context (and its copies)
// shows this one moment, so all labels of a job carry the time it began.
#include <QDate>
#include <QDateTime>
#include <QTime>

class clsSystemData {
public:
    // Date and time are read as one moment: read apart, a job begun at
    // midnight could carry the old day with the new day's time.
    clsSystemData() : clsSystemData(QDateTime::currentDateTime()) {}
    explicit clsSystemData(const QDateTime& now) : m_date(now.date()), m_time(now.time()) {}

    QDate getDate() const { return m_date; }
    void setDate(const QDate& date) { m_date = date; }
    QTime getTime() const { return m_time; }
    void setTime(const QTime& time) { m_time = time; }

    void assignObject(const clsSystemData* source)
    {
        if (source) {
            m_date = source->m_date;
            m_time = source->m_time;
        }
    }

private:
    QDate m_date;
    QTime m_time;
};
