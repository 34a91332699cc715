#pragma once
// An access rule (block "AccessRule", table resAccessRule): whether it
// allows or denies, from which day to which day, on which weekdays, in which
// daily time window and for which cardholders of a group (a filter on the
// cardholder's record). The row keeps Name and AllowAccess in columns for
// the queries and the whole block, packed, in Contents. Where the rule
// applies (locations, group, one cardholder) is in its scope rows.
#include "core/taggedtext/infPersistent.h"
#include "data/filter/clsZDOFilter.h"

#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <QList>
#include <QTime>
#include <cstdint>
#include <memory>

class infZDORecordset;

class clsAdminResAccessRule : public infPersistent {
public:
    enum StartOption : int32_t { StartNow = 0, StartSpecificDate = 1, StartOnFirstCheckIn = 2 };
    enum DaysOption : int32_t { Everyday = 0, Weekdays = 1, Weekends = 2, SelectedDays = 3 };
    enum class Validity { Valid, NotValid, Error };

    // A new rule: allows, all locations, from today for 365 days, every day,
    // the whole day.
    explicit clsAdminResAccessRule(const QDate& today = QDate::currentDate());

    QString className() const override { return QStringLiteral("clsAdminResAccessRule"); }
    QString getSaveTag() const override { return QStringLiteral("AccessRule"); }
    QString writeObject() const override;
    bool readObject(const QString& buffer) override;
    bool assignObject(const infPersistent& other) override;

    int32_t id = 0;
    QString name;
    bool allowAccess = true;
    int32_t locationOption = 1;
    int32_t startOption = StartNow;
    QDate startDate;
    QDate endDate;
    bool neverExpires = false;
    int32_t duration = 0;
    QString durationUnit;
    int32_t daysOption = Everyday;
    // Day numbers 1 (Sunday) to 7 (Saturday), used with SelectedDays.
    QList<int32_t> days;
    QString startTime = QStringLiteral("12:00:00 AM");
    QString endTime = QStringLiteral("11:59:59 PM");
    clsZDOFilter cardHolderFilter;

    // The weekdays the rule is valid on, for its days option; weekdays and
    // weekends are those of this workstation's location.
    QList<int32_t> effectiveDays() const;
    // Whether the rule holds at that moment. With a record, the cardholder
    // filter must match its current row; a filter that cannot be evaluated
    // gives Error (and *error says why). A window whose end lies before its
    // start runs over midnight.
    Validity isRuleValid(const QDateTime& now, const infZDORecordset* record, QString* error = nullptr) const;
    // Starts an "On First Check In" rule on that day: the period becomes
    // [today, today + duration], the start option Specific Date. False when
    // the rule is not such a rule.
    bool activateOnFirstCheckIn(const QDate& today);
    // End of a period of `duration` units from a start day; invalid for an
    // unknown unit.
    static QDate addDuration(const QDate& start, int32_t duration, const QString& unit);
    // "hh:mm:ss AM/PM" or 24-hour "hh:mm:ss"; invalid when neither.
    static QTime readTimeOfDay(const QString& text);
};

using AdminResAccessRulePtr = std::shared_ptr<clsAdminResAccessRule>;
using AdminResAccessRuleConstPtr = std::shared_ptr<const clsAdminResAccessRule>;
