#pragma once
// The database variable field: the value of one column of the current
// record. Stored as the block "VFDatabase" with the item "FieldName".
#include "objects/text/infVariableField.h"

class clsVFDatabase : public infVariableField {
public:
    QString className() const override { return QStringLiteral("clsVFDatabase"); }
    QString getSaveTag() const override { return QStringLiteral("VFDatabase"); }
    void setFieldName(const QString& name) { m_fieldName = name; }
    const QString& getFieldName() const { return m_fieldName; }

    int32_t getFieldType() const override { return 1; }
    // The column of the record the context's records stand on, as text in
    // the column's display form, formatted as the record view of the
    // context's document says; empty without a record or such a column.
    QString getFieldValue(clsDrawContext& context) override;
    // A column's value as a design shows it on the context's document: its
    // display text, formatted by the column's attributes in the record view
    // of the document's data session.
    static QString formattedColumnValue(const clsDrawContext& context, const QString& column, const QVariant& value);
    bool isLinkedWithDB(const clsZDOSession* session) const override;
    bool containsDBField(const QString& fieldName) const override;
    bool containsAnyDBField() const override;

    bool assignObject(const infPersistent& other) override;
    bool readObject(const QString& buffer) override;
    QString writeObject() const override;

private:
    QString m_fieldName;
};
