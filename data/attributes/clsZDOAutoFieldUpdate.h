#pragma once
// An auto-update rule of one column: after which action the column of the
// cardholder record gets a new value (0 checked in, 1 checked out, 2 card
// or label printed), how the value is computed from a formula code and a
// parameter, and, for printing, on every how many records, labels or
// copies it fires. Block "ZDOAutoFieldUpdate".
//
// New values are typed: dates and times are date-time values and numbers
// are numbers, never text in the desk's regional format, so what one desk
// writes another desk (or the database) reads the same.
#include "core/taggedtext/infPersistent.h"

#include <QDateTime>
#include <QVariant>
#include <optional>

class clsZDOAutoFieldUpdate : public infPersistent {
public:
    enum Action : int32_t { CheckedIn = 0, CheckedOut = 1, Printed = 2 };
    enum Formula : int32_t {
        None = 0, RemoveImage = 1, SetTrue = 2, SetFalse = 3, CurrentDate = 4, CurrentTime = 5,
        DateForward = 6, DateBack = 7, TimeForward = 8, TimeBack = 9, CurrentDateAndTime = 10,
        // 11 to 18: date and time shifted together.
        SetText = 19, AppendText = 20, ClearText = 21, SetNumber = 22, AddNumber = 23, ClearNumber = 24,
    };

    QString className() const override { return QStringLiteral("clsZDOAutoFieldUpdate"); }
    QString getSaveTag() const override { return QStringLiteral("ZDOAutoFieldUpdate"); }
    QString writeObject() const override;
    bool readObject(const QString& buffer) override;
    bool assignObject(const infPersistent& other) override;
    bool isSameAs(const clsZDOAutoFieldUpdate* other) const;

    void setUpdateOnAction(int32_t v) { m_action = v; }
    int32_t getUpdateOnAction() const { return m_action; }
    void setFormula(int32_t v) { m_formula = v; }
    int32_t getFormula() const { return m_formula; }
    void setValue(const QString& v) { m_value = v; }
    QString getValue() const { return m_value; }
    void setUpdateOn(int32_t v) { m_updateOn = v; }
    int32_t getUpdateOn() const { return m_updateOn; }
    void setUpdateEvery(int32_t v) { m_every = v; }
    int32_t getUpdateEvery() const { return m_every; }

    // The new value from the old one at the moment given; an invalid
    // QVariant when the rule writes nothing, a null one when it clears.
    QVariant getUpdatedValue(const QVariant& oldValue, const QDateTime& now) const;
    QVariant getUpdatedValue(const QVariant& oldValue) const { return getUpdatedValue(oldValue, QDateTime::currentDateTime()); }
    // The amount an increase adds (formula 23), read from the parameter in
    // the C locale or the desk's; none when it is not a number.
    std::optional<double> increment() const;
    // Whether a printing rule fires for the label just printed, from the
    // record's number among those printed, the label's number in the run,
    // the copy number within the record and the labels of the record (all
    // counted from 1).
    bool isPrintUpdateDue(int32_t recordNumber, int32_t labelNumber, int32_t copyNumber, int32_t copiesOfRecord) const;

    // A number as the editors store it and as the user typed it: sign and
    // decimal point kept, in the C locale or the desk's.
    static std::optional<double> readNumber(const QString& text);

private:
    std::optional<QDateTime> shifted(const QString& parameter, bool forward, bool date, const QDateTime& now) const;

    int32_t m_action = Printed;
    int32_t m_formula = None;
    QString m_value;
    int32_t m_updateOn = 0;
    int32_t m_every = 1;
};
