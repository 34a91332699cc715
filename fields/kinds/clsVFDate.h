#pragma once
// The date field: the job's date, or that date moved by days, months or
// years, written by a pattern (modVFFormat) and, when asked, in capitals.
// Stored as the block "VFDate".
#include "objects/text/infVariableField.h"

#include <QDate>
#include <QLocale>

class clsVFDate : public infVariableField {
public:
    QString className() const override { return QStringLiteral("clsVFDate"); }
    QString getSaveTag() const override { return QStringLiteral("VFDate"); }
    bool assignObject(const infPersistent& other) override;
    bool readObject(const QString& buffer) override;
    QString writeObject() const override;

    void setDateFormat(int32_t v) { m_dateFormat = v; }
    int32_t getDateFormat() const { return m_dateFormat; }
    void setFormatString(const QString& v) { m_formatString = v; }
    const QString& getFormatString() const { return m_formatString; }
    void setCapitalizeWords(bool v) { m_capitalize = v; }
    bool getCapitalizeWords() const { return m_capitalize; }
    void setDateFormula(int32_t v) { m_dateFormula = v; }
    int32_t getDateFormula() const { return m_dateFormula; }
    void setAdjustment(int32_t v) { m_adjustment = v; }
    int32_t getAdjustment() const { return m_adjustment; }
    void setAdjustmentUnit(const QString& v) { m_adjustmentUnit = v; }
    const QString& getAdjustmentUnit() const { return m_adjustmentUnit; }
    // The field's text for a date (formula, adjustment, pattern, capitals).
    QString generateDate(const QDate& date, const QLocale& locale = QLocale()) const;

    int32_t getFieldType() const override { return 3; }
    // generateDate of the job's date (the context's system data).
    QString getFieldValue(clsDrawContext& context) override;

private:
    int32_t m_dateFormat = 0;
    QString m_formatString = QStringLiteral("M/D/YY");
    bool m_capitalize = false;
    int32_t m_dateFormula = 0;
    int32_t m_adjustment = 0;
    QString m_adjustmentUnit = QStringLiteral("d");
};
