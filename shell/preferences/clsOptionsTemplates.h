#pragma once
// The measuring unit and label-stock template a user last chose. Block
// "OptionsTemplates": MeasuringUnit, DocumentGroup, CategoryName,
// ProductName.
#include "core/taggedtext/infPersistent.h"

#include <QString>
#include <cstdint>

class clsOptionsTemplates : public infPersistent {
public:
    QString className() const override { return QStringLiteral("clsOptionsTemplates"); }
    QString getSaveTag() const override { return QStringLiteral("OptionsTemplates"); }
    QString writeObject() const override;
    // An empty buffer changes nothing and gives false.
    bool readObject(const QString& buffer) override;
    bool assignObject(const infPersistent& other) override;
    // Nothing given resets the record to its initial values.
    void assignObject(const clsOptionsTemplates* other);

    // A unit code: 0 mils, 1 inches, 2 centimetres, 3 millimetres, ...
    void setMeasuringUnit(int32_t v) { m_measuringUnit = v; }
    int32_t getMeasuringUnit() const { return m_measuringUnit; }
    void setDocumentGroup(const QString& v) { m_documentGroup = v; }
    QString getDocumentGroup() const { return m_documentGroup; }
    void setCategoryName(const QString& v) { m_categoryName = v; }
    QString getCategoryName() const { return m_categoryName; }
    void setProductName(const QString& v) { m_productName = v; }
    QString getProductName() const { return m_productName; }

private:
    int32_t m_measuringUnit = 1;
    QString m_documentGroup = QStringLiteral("ID Cards");
    QString m_categoryName = QStringLiteral("PVC Cards");
    QString m_productName = QStringLiteral("CR80 - Credit Card Size");
};
