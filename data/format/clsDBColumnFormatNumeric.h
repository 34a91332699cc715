#pragma once
// How a numeric column's values are shown: a custom number pattern, or the
// locale's number or currency form with decimals, leading zero, parentheses
// for negatives and digit grouping. Block "NumericColumnFormat".
#include "core/taggedtext/infPersistent.h"

#include <QString>
#include <cstdint>

class clsDBColumnFormatNumeric : public infPersistent {
public:
    QString className() const override { return QStringLiteral("clsDBColumnFormatNumeric"); }
    QString getSaveTag() const override { return QStringLiteral("NumericColumnFormat"); }
    QString writeObject() const override;
    bool readObject(const QString& buffer) override;
    bool assignObject(const infPersistent& other) override;

    void setFormattingEnabled(bool v) { m_enabled = v; }
    bool getFormattingEnabled() const { return m_enabled; }
    void setCustomFormatString(const QString& v) { m_custom = v; }
    QString getCustomFormatString() const { return m_custom; }
    void setNumDecimalPlaces(int32_t v) { m_decimals = v; }
    int32_t getNumDecimalPlaces() const { return m_decimals; }
    void setIncludeCurrencySymbol(bool v) { m_currency = v; }
    bool getIncludeCurrencySymbol() const { return m_currency; }
    void setIncludeLeadingZero(bool v) { m_leadingZero = v; }
    bool getIncludeLeadingZero() const { return m_leadingZero; }
    void setUseParenthesis(bool v) { m_parentheses = v; }
    bool getUseParenthesis() const { return m_parentheses; }
    void setGroupDigits(bool v) { m_group = v; }
    bool getGroupDigits() const { return m_group; }

    bool isSameAs(const clsDBColumnFormatNumeric* other) const;
    // The value unchanged when formatting is off; empty when it does not
    // read as a number.
    QString getFormattedData(const QString& value) const;
    QString getSampleData() const { return getFormattedData(QStringLiteral("-1234.56")); }

private:
    bool m_enabled = false;
    QString m_custom;
    int32_t m_decimals = 2;
    bool m_currency = false;
    bool m_leadingZero = false;
    bool m_parentheses = false;
    bool m_group = false;
};
