#include "data/catalog/clsZDOXTableList.h"

#include "data/catalog/clsZDOXColumnList.h"
#include "data/select/modZDOSQL.h"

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

std::shared_ptr<clsZDOXColumnList> clsZDOXTableList::getZDOXColumnList(clsZDOSchema* schema, bool& prefix) const
{
    if (!schema || m_tables.isEmpty())
        return nullptr;
    if (m_tables.size() > 1)
        prefix = true;
    auto out = std::make_shared<clsZDOXColumnList>();
    for (const ZDOXTablePtr& t : m_tables)
        out->appendColumns(t->getZDOXColumnList(schema, prefix).get());
    return out;
}

bool clsZDOXTableList::removeTable(const QString& name)
{
    for (int32_t i = 0; i < m_tables.size(); ++i)
        if (m_tables[i]->getTableName().compare(name, Qt::CaseInsensitive) == 0)
            return removeTableAtIndex(i + 1);
    return false;
}

bool clsZDOXTableList::removeTableAtIndex(int32_t index)
{
    if (index < 1 || index > m_tables.size())
        return false;
    m_tables.removeAt(index - 1);
    return true;
}

QString clsZDOXTableList::getFirstTableName() const
{
    for (const ZDOXTablePtr& t : m_tables)
        if (t->getTableType() == 0)
            return t->getTableName();
    return QString();
}

std::shared_ptr<clsZDOXTableList> clsZDOXTableList::getZDOXTableListForTableNames(const QStringList& names) const
{
    auto out = std::make_shared<clsZDOXTableList>();
    for (const ZDOXTablePtr& t : m_tables) {
        const QString name = t->getTableName();
        if (!name.trimmed().isEmpty() && names.contains(name, Qt::CaseInsensitive))
            out->addTable(t.get());
    }
    return out;
}

QStringList clsZDOXTableList::getTableNames() const
{
    QStringList out;
    for (const ZDOXTablePtr& t : m_tables)
        out << t->getTableName();
    return out;
}

std::shared_ptr<clsZDOParameterList> clsZDOXTableList::getParameterList() const
{
    auto out = std::make_shared<clsZDOParameterList>();
    for (const ZDOXTablePtr& t : m_tables)
        out->appendParameters(t->getParameterList());
    return out;
}

bool clsZDOXTableList::isSameAs(const clsZDOXTableList* other) const
{
    if (!other)
        return false;
    for (const ZDOXTablePtr& t : m_tables)
        if (!t->isSameAs(other->getTable(t->getTableName())))
            return false;
    return m_tables.size() == other->m_tables.size();
}

QString clsZDOXTableList::getSQLString(const QString& prefix, const QString& suffix) const
{
    return modZDOSQL::getQuotedNameList(getTableNames(), prefix, suffix);
}
