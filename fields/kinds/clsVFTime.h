#pragma once
// The time field: the job's time of day, or that time moved by hours,
// minutes or seconds (wrapping at midnight), written by a pattern
// (modVFFormat). Stored as the block "VFTime".
#include "objects/text/infVariableField.h"

#include <QLocale>
#include <QTime>

class clsVFTime : public infVariableField {
public:
    QString className() const override { return QStringLiteral("clsVFTime"); }
    QString getSaveTag() const override { return QStringLiteral("VFTime"); }
    bool assignObject(const infPersistent& other) override;
    bool readObject(const QString& buffer) override;
    QString writeObject() const override;

    void setTimeFormat(int32_t v) { m_timeFormat = v; }
    int32_t getTimeFormat() const { return m_timeFormat; }
    void setFormatString(const QString& v) { m_formatString = v; }
    const QString& getFormatString() const { return m_formatString; }
    void setTimeFormula(int32_t v) { m_timeFormula = v; }
    int32_t getTimeFormula() const { return m_timeFormula; }
    void setAdjustment(int32_t v) { m_adjustment = v; }
    int32_t getAdjustment() const { return m_adjustment; }
    void setAdjustmentUnit(const QString& v) { m_adjustmentUnit = v; }
    const QString& getAdjustmentUnit() const { return m_adjustmentUnit; }
    QString generateTime(const QTime& time, const QLocale& locale = QLocale()) const;

    int32_t getFieldType() const override { return 4; }
    // generateTime of the job's time (the context's system data).
    QString getFieldValue(clsDrawContext& context) override;

private:
    int32_t m_timeFormat = 0;
    QString m_formatString = QStringLiteral("HH:MM:SS AMPM");
    int32_t m_timeFormula = 0;
    int32_t m_adjustment = 0;
    QString m_adjustmentUnit = QStringLiteral("s");
};
