#include "data/catalog/clsZDOXTable.h"

#include "data/catalog/clsZDOSchema.h"
#include "data/catalog/clsZDOXCatalog.h"
#include "data/catalog/clsZDOXColumnList.h"
#include "data/catalog/modZDOQuotedName.h"

bool clsZDOXTable::copyFrom(const infKvqObject& other)
{
    const auto* table = dynamic_cast<const clsZDOXTable*>(&other);
    if (!table)
        return false;
    assignObject(table);
    return true;
}

void clsZDOXTable::assignObject(const clsZDOXTable* other)
{
    if (!other || other == this)
        return;
    m_type = other->m_type;
    m_name = other->m_name;
    setParametersList(other->m_parameters.get());
}

void clsZDOXTable::setParametersList(const clsZDOParameterList* list)
{
    m_parameters->assignObject(list);
}

std::shared_ptr<clsZDOXColumnList> clsZDOXTable::getZDOXColumnList(clsZDOSchema* schema, bool prefixTableName) const
{
    if (!schema)
        return nullptr;
    std::shared_ptr<clsZDOXColumnList> list = schema->getCatalog()->getZDOXColumnList(m_name, m_type);
    if (!list)
        return nullptr;
    return prefixTableName ? list->getColumnListWithTableNamePrefixed(m_name) : list;
}

bool clsZDOXTable::isSameAs(const clsZDOXTable* other) const
{
    return other && m_type == other->m_type && m_name.compare(other->m_name, Qt::CaseInsensitive) == 0
        && m_parameters->isSameAs(other->m_parameters.get());
}

QString clsZDOXTable::getSQLString(const QString& prefix, const QString& suffix) const
{
    return modZDOQuotedName::getQuotedName(m_name, prefix, suffix);
}
