/*
 * Stores a set of roles as one tagged boolean per entry of kRoleTable and lists the allowed ones
 * as text. Writing and reading walk the same table, so a role's key there ties its stored item to
 * its bit.
 */
#include "visitor/accounts/clsAdminAccRoles.h"

#include "core/taggedtext/modBufferIO.h"
#include "texts/modL10.h"

namespace {

// Only "True" allows: a damaged, empty or unknown item denies.
bool readsAsAllowed(QStringView buffer, QStringView key)
{
    if (!modBufferIO::isElementPresent(buffer, key))
        return false;
    // Text such as " true " passes, while "1" or "yes" denies.
    return modBufferIO::readText(buffer, key).trimmed().compare(QLatin1String("True"), Qt::CaseInsensitive) == 0;
}

} // namespace

QString clsAdminAccRoles::writeObject() const
{
    QString inner;
    for (const RoleRow& row : kRoleTable)
        inner += modBufferIO::writeBoolean(row.key, isAllowed(row.role));
    return modBufferIO::writeElement(getSaveTag(), inner);
}

bool clsAdminAccRoles::readObject(const QString& buffer)
{
    const std::optional<QStringView> inner = modBufferIO::elementView(buffer, getSaveTag());
    // Cleared before the block is checked, so a missing block returns false with all roles denied,
    // not with the earlier ones.
    denyAll();
    if (!inner)
        return false;
    for (const RoleRow& row : kRoleTable)
        setAllowed(row.role, readsAsAllowed(*inner, row.key));
    return true;
}

bool clsAdminAccRoles::assignObject(const infPersistent& other)
{
    const auto* roles = dynamic_cast<const clsAdminAccRoles*>(&other);
    if (!roles)
        return false;
    m_allowed = roles->m_allowed;
    return true;
}

void clsAdminAccRoles::setDatabaseModification(bool allowed)
{
    setAllowed(Role::Add, allowed);
    setAllowed(Role::Modify, allowed);
    setAllowed(Role::Delete, allowed);
}

QString clsAdminAccRoles::getSummary(bool visitorProgram) const
{
    QStringList parts;
    for (const Role role : kRoleSummaryOrder) {
        // The role's numeric value is the index, so kRoleTable has to keep the order of the Role
        // enum.
        const RoleRow& row = kRoleTable[static_cast<size_t>(role)];
        if ((visitorProgram || !row.visitorOnly) && isAllowed(role))
            parts.append(modL10::getLocalizedString(QString::fromUtf16(row.caption)));
    }
    return parts.join(QStringLiteral(", "));
}
