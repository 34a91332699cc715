/*
 * Links one account to one functional group and moves that pair between a tagged block, another
 * membership and a table row. The constructor fills both pointers and the setters never leave them
 * null, which is why the other methods use them unchecked. The group is the membership's own
 * object, while the user may be shared, so readObject and infTable_loadFromRS change the account
 * for whoever else holds it.
 */
#include "visitor/accounts/clsAdminAccMembership.h"

#include "core/collections/clsTokenValuePairList.h"
#include "core/taggedtext/modBufferIO.h"
#include "texts/modCLShare.h"
#include "texts/modL10.h"
#include "visitor/store/modStoredBlock.h"

#include <QSqlQuery>
#include <QSqlRecord>

clsAdminAccMembership::clsAdminAccMembership()
    : m_group(std::make_shared<clsAdminAccFunctionalGroup>()), m_user(std::make_shared<clsAdminAccAccount>())
{
}

QString clsAdminAccMembership::writeObject() const
{
    // The membership's own item comes before the nested blocks, so reading
    // finds it first.
    QString inner = modBufferIO::writeValue(u"MembershipID", m_id);
    inner += m_group->writeObject();
    // Written without the group list, since readObject also passes false and would ignore it.
    inner += m_user->writeObject(false);
    return modBufferIO::writeElement(getSaveTag(), inner);
}

bool clsAdminAccMembership::readObject(const QString& buffer)
{
    const std::optional<QStringView> found = modBufferIO::elementView(buffer, getSaveTag());
    if (!found)
        return false;
    const QString inner = found->toString();
    m_id = modStoredBlock::readInt(inner, u"MembershipID", 0);
    // A missing nested block reads as that record's block without keys.
    const QVariant group = modBufferIO::getElementWithTags(inner, m_group->getSaveTag());
    // The substitute block is empty but still tagged, so the group is reset to ID 0 with no roles
    // instead of keeping its old values.
    m_group->readObject(group.isValid() ? group.toString() : modBufferIO::writeElement(m_group->getSaveTag(), u""));
    const QVariant user = modBufferIO::getElementWithTags(inner, m_user->getSaveTag());
    m_user->readObject(user.isValid() ? user.toString() : modBufferIO::writeElement(m_user->getSaveTag(), u""), false);
    return true;
}

bool clsAdminAccMembership::assignObject(const infPersistent& other)
{
    const auto* membership = dynamic_cast<const clsAdminAccMembership*>(&other);
    if (!membership)
        return false;
    // The argument is a pointer, so this picks the other overload and does not call itself.
    assignObject(membership);
    return true;
}

void clsAdminAccMembership::assignObject(const clsAdminAccMembership* other)
{
    if (!other || other == this)
        return;
    m_id = other->m_id;
    setFunctionalGroup(other->m_group.get());
    setUser(other->m_user);
}

void clsAdminAccMembership::setFunctionalGroup(const clsAdminAccFunctionalGroup* group)
{
    const clsAdminAccFunctionalGroup fresh;
    // Copying into the existing object keeps references from getFunctionalGroup valid; a null
    // argument resets it to ID 0, empty texts and no roles.
    m_group->assignObject(group ? *group : fresh);
}

void clsAdminAccMembership::setUser(AdminAccAccountPtr user)
{
    m_user = user ? std::move(user) : std::make_shared<clsAdminAccAccount>();
}

std::shared_ptr<clsTokenValuePairList> clsAdminAccMembership::infTable_getColumnValuePairs() const
{
    auto pairs = std::make_shared<clsTokenValuePairList>();
    pairs->addTokenValuePair(QStringLiteral("FunctionalGroupID"), m_group->getID());
    pairs->addTokenValuePair(QStringLiteral("UserID"), m_user->getUserID());
    return pairs;
}

bool clsAdminAccMembership::infTable_loadFromRS(const QSqlQuery* recordset, bool loadContents)
{
    (void)loadContents;
    if (!recordset || !recordset->isValid())
        return false;
    // The three columns are parsed into this array before a member changes. If ID reads 7 and
    // UserID 3 but FunctionalGroupID fails, the membership keeps its old ID and both held objects
    // stay untouched.
    int32_t numbers[3] = {};
    static const char* const kColumns[] = {"ID", "UserID", "FunctionalGroupID"};
    // Told by the membership's number as stored, never by where it was met.
    for (int i = 0; i < 3; ++i)
        if (!modStoredBlock::readWholeColumn(*recordset, QString::fromLatin1(kColumns[i]), numbers[i])) {
            modCLShare::reportDamage(modL10::getLocalizedString(
                QStringLiteral("The membership {%s} of a user in a functional group is damaged and cannot be read."),
                {recordset->value(recordset->record().indexOf(QStringLiteral("ID"))).toString()}));
            return false;
        }
    m_id = numbers[0];
    m_user->setUserID(numbers[1]);
    m_group->setID(numbers[2]);
    return true;
}
