#pragma once
// How a date/time column's values are shown: date and time (0), the date
// (1) or the time (2), in the user's locale. Block "DateTimeColumnFormat".
#include "core/taggedtext/infPersistent.h"

#include <QString>
#include <cstdint>

class clsDBColumnFormatDateTime : public infPersistent {
public:
    QString className() const override { return QStringLiteral("clsDBColumnFormatDateTime"); }
    QString getSaveTag() const override { return QStringLiteral("DateTimeColumnFormat"); }
    QString writeObject() const override;
    bool readObject(const QString& buffer) override;
    bool assignObject(const infPersistent& other) override;

    void setFormattingEnabled(bool v) { m_enabled = v; }
    bool getFormattingEnabled() const { return m_enabled; }
    void setDateTimeOption(int32_t v) { m_option = v; }
    int32_t getDateTimeOption() const { return m_option; }

    bool isSameAs(const clsDBColumnFormatDateTime* other) const;
    // The value unchanged when formatting is off; empty when it is no date.
    QString getFormattedData(const QString& value) const;
    // Today at 14:00:00 as the option shows it.
    QString getDateTimePreview() const;

    static QString formatForOption(const QString& value, int32_t option);

private:
    bool m_enabled = false;
    int32_t m_option = 0;
};
