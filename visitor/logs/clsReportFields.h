#pragma once
// A numbered list of texts (positions 1 to 8 unless a stored list brought
// other bounds). The company's set names the report fields RF1 to RF8 of
// the person log; a cardholder group's set names the columns whose values
// are logged as those fields. An empty position is a field not in use.
// Block "ReportFields" with the array item "Fields".
#include "core/taggedtext/infPersistent.h"
#include "core/taggedtext/modBufferIO.h"

#include <QStringList>
#include <cstdint>

class clsReportFields : public infPersistent {
public:
    clsReportFields() { clearReportFields(); }

    QString className() const override { return QStringLiteral("clsReportFields"); }
    QString getSaveTag() const override { return QStringLiteral("ReportFields"); }
    QString writeObject() const override;
    bool readObject(const QString& buffer) override;
    bool assignObject(const infPersistent& other) override;

    int32_t getNumOfFields() const { return static_cast<int32_t>(m_fields.values.size()); }
    // Eight empty positions, then "First Name", "Last Name", "Company",
    // "Department" in 1 to 4.
    void setDefaultReportFields();
    void clearReportFields();
    // Outside the bounds: nothing changes / an empty text.
    void setField(int32_t position, const QString& text);
    QString getField(int32_t position) const;
    // The non-empty texts in position order.
    QStringList extractCollection() const;
    // Position k (from the lower bound) takes item k, or an empty text.
    void loadFromCollection(const QStringList& items);
    // A list without elements changes nothing.
    void setFields(const modBufferIO::TextArray& fields);
    const modBufferIO::TextArray& getFields() const { return m_fields; }

private:
    modBufferIO::TextArray m_fields;
};
