#include "barcode/object/modBarcodeFields.h"

#include "core/taggedtext/modBufferIO.h"
#include "core/taggedtext/modBufferIOOldDocument.h"
#include "objects/text/clsCompositeField.h"
#include "objects/text/clsVFDatabase.h"

namespace modBarcodeFields {

namespace {

class OldField : public modOldDocumentHooks::infOldCompositeField {
public:
    explicit OldField(clsCompositeField& field) : m_field(field) {}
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

} // namespace

bool holdsFieldTag(const QString& text)
{
    const qsizetype open = text.indexOf(QLatin1String("<<"));
    return open >= 0 && text.indexOf(QLatin1String(">>"), open + 2) > open;
}

void readOldData(QStringView buffer, clsCompositeField& field)
{
    field.assignObject(clsCompositeField());
    if (modBufferIO::isElementPresent(buffer, u"VariableData")) {
        OldField old(field);
        modBufferIO::readOldVariableData(buffer, old);
        return;
    }
    field.setCompositeText(modBufferIO::readText(buffer, u"FixedInputData"));
}

} // namespace modBarcodeFields
