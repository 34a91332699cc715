#pragma once
// The date range of a log definition: a fixed range ("Custom") or one
// relative to today, computed again for every report. Both ends are
// inclusive; a day ends at 23:59:59. Block "AdminLogChoiceDate".
#include "core/taggedtext/infPersistent.h"
#include "visitor/logs/modLogCondition.h"

#include <QDate>
#include <QDateTime>

class clsAdminLogChoiceDate : public infPersistent {
public:
    enum Option : int32_t {
        Custom = 0,
        All = 1,
        Today = 2,
        ThisWeek = 3,
        ThisWeekToDate = 4,
        ThisMonth = 5,
        ThisMonthToDate = 6,
        ThisYear = 7,
        ThisYearToDate = 8,
    };

    clsAdminLogChoiceDate();

    QString className() const override { return QStringLiteral("clsAdminLogChoiceDate"); }
    QString getSaveTag() const override { return QStringLiteral("AdminLogChoiceDate"); }
    QString writeObject() const override;
    bool readObject(const QString& buffer) override;
    bool assignObject(const infPersistent& other) override;

    void setDateOption(int32_t option) { m_option = option; }
    int32_t getDateOption() const { return m_option; }
    void setStartDate(const QDateTime& d) { m_start = d; }
    QDateTime getStartDate() const { return m_start; }
    void setEndDate(const QDateTime& d) { m_end = d; }
    QDateTime getEndDate() const { return m_end; }
    void setAllowOverride(bool v) { m_allowOverride = v; }
    bool getAllowOverride() const { return m_allowOverride; }

    // The first and last day of a relative option on that day (the week
    // as the locale starts it); false for Custom, All and unknown codes.
    static bool rangeOf(int32_t option, const QDate& today, QDate& first, QDate& last);
    // Stores the range of a relative option for that day.
    void applyDateOption(const QDate& today);
    // The condition on logPerson.DateOfEvent; empty for All. A relative
    // option is computed for the context's day first.
    LogCondition getCondition(const LogQueryContext& context);

private:
    int32_t m_option = Today;
    QDateTime m_start;
    QDateTime m_end;
    bool m_allowOverride = false;
};
