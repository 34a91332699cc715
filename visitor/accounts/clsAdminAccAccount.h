#pragma once
// A user account with its functional groups (block "User"). The account
// fields are those of the start-up's clsAdminAccUser; the roles are never
// stored: they are the union of the roles of the groups in the list, so an
// account without groups, a new one or one whose groups were not loaded,
// has no rights.
#include "shell/databases/clsAdminAccUser.h"
#include "visitor/accounts/clsAdminAccFunctionalGroup.h"

#include <QList>

class clsAdminAccAccount : public clsAdminAccUser {
public:
    QString className() const override { return QStringLiteral("clsAdminAccAccount"); }
    QString getSaveTag() const { return QStringLiteral("User"); }
    // withGroups: the group list is written (and read) as well.
    QString writeObject(bool withGroups = true) const;
    bool readObject(const QString& buffer, bool withGroups = true);
    // Copies the fields and, deeply, the group list of an account; of a
    // plain clsAdminAccUser only the fields (the list becomes empty).
    void assignObject(const clsAdminAccUser* other) override;

    const QList<AdminAccFunctionalGroupPtr>& getFunctionalGroupList() const { return m_groups; }
    // Deep copy of the list; the roles follow.
    void setFunctionalGroupList(const QList<AdminAccFunctionalGroupPtr>& groups);
    const clsAdminAccRoles& getRoles() const { return m_roles; }

private:
    void refreshRoles();

    QList<AdminAccFunctionalGroupPtr> m_groups;
    clsAdminAccRoles m_roles;
};

using AdminAccAccountPtr = std::shared_ptr<clsAdminAccAccount>;
