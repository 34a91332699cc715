#include "visitor/accounts/clsAdminAccAccount.h"

#include "core/taggedtext/modBufferIO.h"
#include "visitor/store/modStoredBlock.h"

namespace {
const QString kGroupList = QStringLiteral("ArrayList");
}

QString clsAdminAccAccount::writeObject(bool withGroups) const
{
    QString inner;
    inner += modBufferIO::writeValue(u"UserID", getUserID());
    inner += modBufferIO::writeText(u"FullName", getFullName());
    inner += modBufferIO::writeText(u"UserName", getUserName());
    inner += modBufferIO::writeText(u"Password", getPassword());
    inner += modBufferIO::writeText(u"Description", getDescription());
    inner += modBufferIO::writeBoolean(u"IsBuiltIn", getIsBuiltIn());
    if (withGroups) {
        QString list;
        for (const auto& group : m_groups)
            if (group)
                list += group->writeObject();
        inner += modBufferIO::writeElement(kGroupList, list);
    }
    return modBufferIO::writeElement(getSaveTag(), inner);
}

bool clsAdminAccAccount::readObject(const QString& buffer, bool withGroups)
{
    const std::optional<QStringView> found = modBufferIO::elementView(buffer, getSaveTag());
    if (!found)
        return false;
    const QString inner = found->toString();
    // The account's own items come before the group list, so the first
    // occurrence of each key is the account's.
    // A block without a number or a built-in mark is the built-in
    // administrator's (UserID 1).
    setUserID(modStoredBlock::readInt(inner, u"UserID", 1));
    setFullName(modBufferIO::readText(inner, u"FullName"));
    setUserName(modBufferIO::readText(inner, u"UserName"));
    setPassword(modBufferIO::readText(inner, u"Password"));
    setDescription(modBufferIO::readText(inner, u"Description"));
    setIsBuiltIn(modBufferIO::readBoolean(inner, u"IsBuiltIn", true));
    // Without the group list the account keeps the groups and roles it has:
    // a membership reads its user that way into an account its caller
    // shares, whose rights must not go with it.
    if (!withGroups)
        return true;
    QList<AdminAccFunctionalGroupPtr> groups;
    const QVariant list = modBufferIO::readElement(inner, kGroupList);
    if (list.isValid()) {
        const auto sections = modBufferIO::ReadSectionsBetween(list.toString(), u"FunctionalGroup");
        for (int32_t i = 1; i <= sections.count(); ++i) {
            auto group = std::make_shared<clsAdminAccFunctionalGroup>();
            group->readObject(modBufferIO::writeElement(u"FunctionalGroup", sections.item(i)));
            groups.append(group);
        }
    }
    setFunctionalGroupList(groups);
    return true;
}

void clsAdminAccAccount::assignObject(const clsAdminAccUser* other)
{
    if (other == this)
        return;
    clsAdminAccUser::assignObject(other);
    const auto* account = dynamic_cast<const clsAdminAccAccount*>(other);
    setFunctionalGroupList(account ? account->m_groups : QList<AdminAccFunctionalGroupPtr>());
}

void clsAdminAccAccount::setFunctionalGroupList(const QList<AdminAccFunctionalGroupPtr>& groups)
{
    QList<AdminAccFunctionalGroupPtr> copy;
    for (const auto& group : groups) {
        if (!group)
            continue;
        auto own = std::make_shared<clsAdminAccFunctionalGroup>();
        own->assignObject(*group);
        copy.append(own);
    }
    m_groups = std::move(copy);
    refreshRoles();
}

void clsAdminAccAccount::refreshRoles()
{
    m_roles.denyAll();
    for (const auto& group : m_groups)
        m_roles.combineRoles(group->getRoles());
}
