#pragma once
// One named drop-down value list. The name is the key by which text
// columns and the record form find the list.
#include "records/lists/clsDropDownListProperties.h"

#include <memory>

class clsDropDownListDesc : public infPersistent {
public:
    QString className() const override { return QStringLiteral("clsDropDownListDesc"); }
    QString getSaveTag() const override { return QStringLiteral("DropDownListDesc"); }
    QString writeObject() const override;
    bool readObject(const QString& buffer) override;
    bool assignObject(const infPersistent& other) override;

    void setDropDownListID(int32_t v) { m_id = v; }
    int32_t getDropDownListID() const { return m_id; }
    void setDropDownListName(const QString& v) { m_name = v; }
    QString getDropDownListName() const { return m_name; }
    // A deep copy of the given properties.
    void setDropDownListProperties(const clsDropDownListProperties* properties);
    // The live properties: changing them changes the list.
    clsDropDownListProperties* getDropDownListProperties() const { return m_properties.get(); }
    bool isSameAs(const clsDropDownListDesc* other) const;

private:
    int32_t m_id = 0;
    QString m_name;
    std::shared_ptr<clsDropDownListProperties> m_properties = std::make_shared<clsDropDownListProperties>();
};
