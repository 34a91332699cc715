#include "data/catalog/clsZDOXTableList.h"

#include "data/catalog/clsZDOXColumnList.h"

bool clsZDOXTableList::addTable(const clsZDOXTable* table)
{
    if (!table || doesTableExist(table->getTableName()))
        return false;
    m_tables.append(std::make_shared<clsZDOXTable>(*table));
    return true;
}

bool clsZDOXTableList::appendTables(const clsZDOXTableList* other)
{
    if (!other)
        return false;
    const QList<ZDOXTablePtr> items = other->m_tables;
    for (const ZDOXTablePtr& t : items)
        addTable(t.get());
    return true;
}

void clsZDOXTableList::assignObject(const clsZDOXTableList* other)
{
    if (other == this)
        return;
    m_tables.clear();
    appendTables(other);
}

clsZDOXTable* clsZDOXTableList::getTableAtIndex(int32_t index) const
{
    if (index < 1 || index > m_tables.size())
        return nullptr;
    return m_tables[index - 1].get();
}

clsZDOXTable* clsZDOXTableList::getTable(const QString& name) const
{
    for (const ZDOXTablePtr& t : m_tables)
        if (t->getTableName().compare(name, Qt::CaseInsensitive) == 0)
            return t.get();
    return nullptr;
}

std::shared_ptr<clsZDOXTableList> clsZDOXTableList::getZDOXTableListForTableType(int32_t tableType) const
{
    auto out = std::make_shared<clsZDOXTableList>();
    for (const ZDOXTablePtr& t : m_tables)
        if (t->getTableType() == tableType)
            out->addTable(t.get());
    return out;
}

bool clsZDOXTableList::containsTablesOfTableType(int32_t tableType) const
{
    for (const ZDOXTablePtr& t : m_tables)
        if (t->getTableType() == tableType)
            return true;
    return false;
}

std::shared_ptr<clsZDOXColumnList> clsZDOXTableList::getZDOXColumnList(clsZDOSchema* schema, bool prefix) const
{
    auto out = std::make_shared<clsZDOXColumnList>();
    for (const ZDOXTablePtr& t : m_tables) {
        const auto cols = t->getZDOXColumnList(schema, prefix);
        if (!cols)
            continue;
        for (int32_t i = 1; i <= cols->getNumberOfColumns(); ++i)
            out->addColumn(cols->getColumnAtIndex(i));
    }
    return out;
}
