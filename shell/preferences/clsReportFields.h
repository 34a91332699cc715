#pragma once
// A numbered list of texts (positions 1 to 8 unless a stored set brings
// other bounds). The company's set names report fields 1 to 8 (the
// captions of the person log's columns RF1 to RF8; an empty text is a
// field not in use); a cardholder group's set names the column of its
// database logged as each report field. Block "ReportFields" with the
// array item "Fields".
#include "core/taggedtext/infPersistent.h"
#include "core/taggedtext/modBufferIO.h"

#include <QStringList>
#include <cstdint>
#include <memory>

class clsReportFields : public infPersistent {
public:
    static constexpr int32_t kFieldCount = 8;

    clsReportFields() { clearReportFields(); }

    QString className() const override { return QStringLiteral("clsReportFields"); }
    QString getSaveTag() const override { return QStringLiteral("ReportFields"); }
    QString writeObject() const override;
    // An empty buffer changes nothing.
    bool readObject(const QString& buffer) override;
    bool assignObject(const infPersistent& other) override;

    int32_t getNumOfFields() const { return static_cast<int32_t>(m_fields.values.size()); }
    // Eight empty positions with "First Name", "Last Name", "Company" and
    // "Department" in 1 to 4.
    void setDefaultReportFields();
    void clearReportFields();
    // Outside the bounds: nothing changes / an empty text.
    void setField(int32_t position, const QString& text);
    QString getField(int32_t position) const;
    // The texts that are not empty, in position order.
    QStringList extractCollection() const;
    // Item k goes to the k-th position, empty when there are fewer items;
    // the number of positions never changes.
    void loadFromCollection(const QStringList& texts);
    // An array without elements changes nothing.
    void setFields(const modBufferIO::TextArray& fields);
    modBufferIO::TextArray getFields() const { return m_fields; }

private:
    modBufferIO::TextArray m_fields;
};

using ReportFieldsPtr = std::shared_ptr<clsReportFields>;
