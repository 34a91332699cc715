#pragma once
// A functional group of users (block "FunctionalGroup", table
// accFunctionalGroup): its name, description, built-in mark and the roles it
// grants. The row keeps the ID and Name in columns and the whole block,
// packed in the compressed container, in Content; the columns win over the
// copies in the block. A new group grants nothing.
#include "core/taggedtext/infPersistent.h"
#include "visitor/accounts/clsAdminAccRoles.h"

#include <QByteArray>
#include <cstdint>
#include <memory>

class clsAdminAccFunctionalGroup : public infPersistent {
public:
    QString className() const override { return QStringLiteral("clsAdminAccFunctionalGroup"); }
    QString getSaveTag() const override { return QStringLiteral("FunctionalGroup"); }
    QString writeObject() const override;
    bool readObject(const QString& buffer) override;
    bool assignObject(const infPersistent& other) override;

    int32_t getID() const { return m_id; }
    void setID(int32_t value) { m_id = value; }
    QString getName() const { return m_name; }
    void setName(const QString& value) { m_name = value; }
    QString getDescription() const { return m_description; }
    void setDescription(const QString& value) { m_description = value; }
    bool getIsBuiltIn() const { return m_isBuiltIn; }
    void setIsBuiltIn(bool value) { m_isBuiltIn = value; }
    clsAdminAccRoles& getRoles() { return m_roles; }
    const clsAdminAccRoles& getRoles() const { return m_roles; }
    void setRoles(const clsAdminAccRoles& roles) { m_roles.assignObject(roles); }

    // The Content column: the packed block.
    QByteArray contentBytes() const;
    // Reads the Content column; false for a damaged container (the group
    // then keeps its values, and so grants nothing when new).
    bool readContentBytes(const QByteArray& bytes);

private:
    int32_t m_id = 0;
    QString m_name;
    QString m_description;
    bool m_isBuiltIn = false;
    clsAdminAccRoles m_roles;
};

using AdminAccFunctionalGroupPtr = std::shared_ptr<clsAdminAccFunctionalGroup>;
