/*
 * Carries a scope between its tagged text block, a table row and another scope object. The block
 * keeps the ID under "ScopeID", a loaded row gives it as "ID", and the pairs for a new row leave
 * it out. Both readers settle whether the read succeeds before they set a field, so a failed read
 * keeps the old values.
 */
#include "visitor/rules/clsAdminResScope.h"

#include "core/collections/clsTokenValuePairList.h"
#include "core/taggedtext/modBufferIO.h"
#include "visitor/store/modStoredBlock.h"

#include <QSqlQuery>
#include <QSqlRecord>

QString clsAdminResScope::writeObject() const
{
    // Each item ends its own line; the block is closed the same way.
    QString inner;
    inner += modBufferIO::writeValue(u"ScopeID", m_id);
    inner += modBufferIO::writeValue(u"AccessRuleID", m_accessRuleID);
    inner += modBufferIO::writeValue(u"AlertID", m_alertID);
    inner += modBufferIO::writeValue(u"LocationID", m_locationID);
    inner += modBufferIO::writeValue(u"CardSourceID", m_cardSourceID);
    inner += modBufferIO::writeText(u"CardHolderID", m_cardHolderID);
    return modBufferIO::writeElement(getSaveTag(), inner);
}

bool clsAdminResScope::readObject(const QString& buffer)
{
    const std::optional<QStringView> found = modBufferIO::elementView(buffer, getSaveTag());
    if (!found)
        return false;
    const QStringView inner = *found;
    m_id = modStoredBlock::readInt(inner, u"ScopeID", 0);
    m_accessRuleID = modStoredBlock::readInt(inner, u"AccessRuleID", 0);
    m_alertID = modStoredBlock::readInt(inner, u"AlertID", 0);
    m_locationID = modStoredBlock::readInt(inner, u"LocationID", 0);
    m_cardSourceID = modStoredBlock::readInt(inner, u"CardSourceID", 0);
    m_cardHolderID = modBufferIO::readText(inner, u"CardHolderID");
    return true;
}

// The cast gives null for an object of another class, which is turned down before a field changes;
// the copying itself is left to the pointer overload.
bool clsAdminResScope::assignObject(const infPersistent& other)
{
    const auto* scope = dynamic_cast<const clsAdminResScope*>(&other);
    if (!scope)
        return false;
    assignObject(scope);
    return true;
}

void clsAdminResScope::assignObject(const clsAdminResScope* other)
{
    if (!other || other == this)
        return;
    // The ID goes along, so the copy stands for the same stored row as its source.
    m_id = other->m_id;
    m_accessRuleID = other->m_accessRuleID;
    m_alertID = other->m_alertID;
    m_locationID = other->m_locationID;
    m_cardSourceID = other->m_cardSourceID;
    m_cardHolderID = other->m_cardHolderID;
}

std::shared_ptr<clsTokenValuePairList> clsAdminResScope::infTable_getColumnValuePairs() const
{
    auto pairs = std::make_shared<clsTokenValuePairList>();
    // The alert is asked first and wins: with alert 7 and rule 3 only AlertID 7 is added, so a row
    // never names both.
    if (m_alertID != 0)
        pairs->addTokenValuePair(QStringLiteral("AlertID"), m_alertID);
    else if (m_accessRuleID != 0)
        pairs->addTokenValuePair(QStringLiteral("AccessRuleID"), m_accessRuleID);
    pairs->addTokenValuePair(QStringLiteral("LocationID"), m_locationID);
    pairs->addTokenValuePair(QStringLiteral("CardSourceID"), m_cardSourceID);
    pairs->addTokenValuePair(QStringLiteral("CardHolderID"), m_cardHolderID);
    return pairs;
}

bool clsAdminResScope::infTable_loadFromRS(const QSqlQuery* recordset, bool loadContents)
{
    (void)loadContents;
    if (!recordset || !recordset->isValid())
        return false;
    // Values gather here until all five columns are read: if LocationID, the fourth, fails, the
    // three read before it are dropped. The order of kColumns must match the assignments from
    // numbers below.
    int32_t numbers[5] = {};
    static const char* const kColumns[] = {"ID", "AccessRuleID", "AlertID", "LocationID", "CardSourceID"};
    // A column that holds no whole number is told by the caller, which names
    // the rule or alert the scope belongs to.
    for (int i = 0; i < 5; ++i)
        if (!modStoredBlock::readWholeColumn(*recordset, QString::fromLatin1(kColumns[i]), numbers[i]))
            return false;
    // indexOf gives -1 for a column the row lacks, so that is tested before the position is used.
    const int holder = recordset->record().indexOf(QStringLiteral("CardHolderID"));
    m_id = numbers[0];
    m_accessRuleID = numbers[1];
    m_alertID = numbers[2];
    m_locationID = numbers[3];
    m_cardSourceID = numbers[4];
    m_cardHolderID = holder < 0 || recordset->isNull(holder) ? QString() : recordset->value(holder).toString();
    return true;
}
