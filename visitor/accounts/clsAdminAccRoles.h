#pragma once
// The sixteen permissions a functional group grants its members (block
// "Roles"). A new set, and a set read from a block, allows nothing: only an
// item whose text is "True" (any case, blanks trimmed) allows its role, so
// a missing or damaged block denies.
#include "core/taggedtext/infPersistent.h"
#include "visitor/accounts/modRolesTable.h"

#include <bitset>

class clsAdminAccRoles : public infPersistent {
public:
    QString className() const override { return QStringLiteral("clsAdminAccRoles"); }
    QString getSaveTag() const override { return QStringLiteral("Roles"); }
    QString writeObject() const override;
    bool readObject(const QString& buffer) override;
    bool assignObject(const infPersistent& other) override;

    bool isAllowed(Role role) const { return m_allowed.test(static_cast<size_t>(role)); }
    void setAllowed(Role role, bool allowed) { m_allowed.set(static_cast<size_t>(role), allowed); }

    // Union: a role becomes allowed when the other set allows it.
    void combineRoles(const clsAdminAccRoles& other) { m_allowed |= other.m_allowed; }
    void allowAll() { m_allowed.set(); }
    void denyAll() { m_allowed.reset(); }
    // Add, Modify and Delete together.
    void allowDatabaseModification() { setDatabaseModification(true); }
    void denyDatabaseModification() { setDatabaseModification(false); }
    bool allowsNothing() const { return m_allowed.none(); }
    bool allowsEverything() const { return m_allowed.all(); }

    // The allowed roles' captions in summary order joined by ", ",
    // translated; the five visitor roles only in the visitor program.
    QString getSummary(bool visitorProgram) const;

    bool operator==(const clsAdminAccRoles& other) const { return m_allowed == other.m_allowed; }

private:
    void setDatabaseModification(bool allowed);

    std::bitset<kRoleCount> m_allowed;
};
