#pragma once
// One user's membership of one functional group (block
// "FunctionalGroupMembership", table accFunctionalGroupMembership): the
// row's ID, the group and the user. The membership keeps a copy of the
// group of its own, but holds the very user object it is given, so later
// changes to that user show through it. The row keeps only the two IDs.
#include "core/taggedtext/infPersistent.h"
#include "visitor/accounts/clsAdminAccAccount.h"
#include "visitor/accounts/clsAdminAccFunctionalGroup.h"

#include <cstdint>
#include <memory>

class QSqlQuery;
class clsTokenValuePairList;

class clsAdminAccMembership : public infPersistent {
public:
    clsAdminAccMembership();

    QString className() const override { return QStringLiteral("clsAdminAccMembership"); }
    QString getSaveTag() const override { return QStringLiteral("FunctionalGroupMembership"); }
    // "MembershipID", then the group's block and the user's block (without
    // its group list); a missing ID reads as 0, a missing nested block as
    // that record's own missing keys.
    QString writeObject() const override;
    bool readObject(const QString& buffer) override;
    bool assignObject(const infPersistent& other) override;
    // The ID, a copy of the group and the same user object; nothing given
    // changes nothing.
    void assignObject(const clsAdminAccMembership* other);

    void setMembershipID(int32_t v) { m_id = v; }
    int32_t getMembershipID() const { return m_id; }
    // Copies the group's values into the membership's own group; nothing
    // given copies a new group.
    void setFunctionalGroup(const clsAdminAccFunctionalGroup* group);
    // The membership's own group itself.
    clsAdminAccFunctionalGroup& getFunctionalGroup() { return *m_group; }
    const clsAdminAccFunctionalGroup& getFunctionalGroup() const { return *m_group; }
    // Holds the given user object itself; nothing given holds a new user.
    void setUser(AdminAccAccountPtr user);
    const AdminAccAccountPtr& getUser() const { return m_user; }

    // FunctionalGroupID and UserID (the held group's and user's IDs); the
    // row's ID is the table's own.
    std::shared_ptr<clsTokenValuePairList> infTable_getColumnValuePairs() const;
    // Reads ID into the membership, UserID into the held user and
    // FunctionalGroupID into the held group, from the row the query stands
    // on; their other fields stay. False, nothing changed, without a query,
    // off a row, or for a value that is no 32-bit whole number (reported).
    // loadContents is not used: the row has no packed column.
    bool infTable_loadFromRS(const QSqlQuery* recordset, bool loadContents);

private:
    int32_t m_id = 0;
    std::shared_ptr<clsAdminAccFunctionalGroup> m_group;
    AdminAccAccountPtr m_user;
};

using AdminAccMembershipPtr = std::shared_ptr<clsAdminAccMembership>;
