#pragma once
// A composite field as the older-release readers fill it: they set its text
// and add a database field for each tag of a block bound to a database.
#include "core/taggedtext/modOldDocumentHooks.h"
#include "objects/text/clsCompositeField.h"
#include "objects/text/clsVFDatabase.h"

#include <memory>

class clsOldCompositeField : public modOldDocumentHooks::infOldCompositeField {
public:
    explicit clsOldCompositeField(clsCompositeField& field) : m_field(field) {}
    void setCompositeText(const QString& text) override { m_field.setCompositeText(text); }
    QString getCompositeText() const override { return m_field.getCompositeText(); }
    bool addDatabaseField(const QString& fieldName) override
    {
        auto field = std::make_shared<clsVFDatabase>();
        field->setFieldName(fieldName);
        return m_field.getVFList()->addVariableField(fieldName, field);
    }

private:
    clsCompositeField& m_field;
};
