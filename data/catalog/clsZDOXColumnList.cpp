#include "data/catalog/clsZDOXColumnList.h"

#include "data/filter/modZDOMatch.h"
#include "data/select/modZDOSQL.h"

#include <QSet>

bool clsZDOXColumnList::addColumn(const clsZDOXColumn* column)
{
    if (!column || doesColumnExist(column->getColumnName()))
        return false;
    auto copy = std::make_shared<clsZDOXColumn>();
    copy->assignObject(*column);
    m_columns.append(copy);
    return true;
}

void clsZDOXColumnList::addColumns(const QList<const clsZDOXColumn*>& columns)
{
    QSet<QString> names;
    names.reserve(m_columns.size() + columns.size());
    for (const ZDOXColumnPtr& c : std::as_const(m_columns))
        names.insert(c->getColumnName().toCaseFolded());
    for (const clsZDOXColumn* column : columns) {
        if (!column)
            continue;
        const QString name = column->getColumnName().toCaseFolded();
        if (names.contains(name))
            continue;
        names.insert(name);
        auto copy = std::make_shared<clsZDOXColumn>();
        copy->assignObject(*column);
        m_columns.append(copy);
    }
}

bool clsZDOXColumnList::appendColumns(const clsZDOXColumnList* other)
{
    if (!other)
        return false;
    // A copy of the other list's pointers keeps its columns alive while
    // they are added, also when the list is appended to itself.
    const QList<ZDOXColumnPtr> items = other->m_columns;
    QList<const clsZDOXColumn*> each;
    each.reserve(items.size());
    for (const ZDOXColumnPtr& c : items)
        each << c.get();
    addColumns(each);
    return true;
}

void clsZDOXColumnList::assignObject(const clsZDOXColumnList* other)
{
    if (other == this)
        return;
    m_columns.clear();
    appendColumns(other);
}

bool clsZDOXColumnList::removeColumn(const QString& name)
{
    return removeColumnAtIndex(getColumnIndex(name));
}

bool clsZDOXColumnList::removeColumnAtIndex(int32_t index)
{
    if (index < 1 || index > m_columns.size())
        return false;
    m_columns.removeAt(index - 1);
    return true;
}

int32_t clsZDOXColumnList::getColumnIndex(const QString& name) const
{
    for (int32_t i = 0; i < m_columns.size(); ++i)
        if (m_columns[i]->getColumnName().compare(name, Qt::CaseInsensitive) == 0)
            return i + 1;
    return 0;
}

void clsZDOXColumnList::renameTable(const QString& oldTable, const QString& newTable)
{
    for (const ZDOXColumnPtr& c : m_columns)
        c->renameTable(oldTable, newTable);
}

void clsZDOXColumnList::renameColumn(const QString& table, const QString& oldName, const QString& newName)
{
    for (const ZDOXColumnPtr& c : m_columns)
        c->renameColumn(table, oldName, newName);
}

clsZDOXColumn* clsZDOXColumnList::getColumnAtIndex(int32_t index) const
{
    if (index < 1 || index > m_columns.size())
        return nullptr;
    return m_columns[index - 1].get();
}

clsZDOXColumn* clsZDOXColumnList::getColumn(const QString& name) const
{
    const int32_t index = getColumnIndex(name);
    return index > 0 ? m_columns[index - 1].get() : nullptr;
}

QStringList clsZDOXColumnList::getColumnNames() const
{
    QStringList out;
    for (const ZDOXColumnPtr& c : m_columns)
        out << c->getColumnName();
    return out;
}

std::shared_ptr<clsZDOXColumnList> clsZDOXColumnList::getColumnListForColumnNames(const QStringList& names) const
{
    auto out = std::make_shared<clsZDOXColumnList>();
    for (const QString& n : names)
        out->addColumn(getColumn(n));
    return out;
}

void clsZDOXColumnList::setKeyTypeToColumns(int32_t keyType, const QStringList& names)
{
    for (const QString& n : names)
        if (clsZDOXColumn* c = getColumn(n))
            c->setKeyType(keyType);
}

std::shared_ptr<clsZDOXColumnList> clsZDOXColumnList::getColumnListWithTableNamePrefixed(const QString& tableName) const
{
    auto out = std::make_shared<clsZDOXColumnList>();
    for (const ZDOXColumnPtr& c : m_columns)
        out->addColumn(c->getColumnWithTableNamePrefixed(tableName).get());
    return out;
}

template <class Pred>
std::shared_ptr<clsZDOXColumnList> clsZDOXColumnList::filtered(Pred keep) const
{
    auto out = std::make_shared<clsZDOXColumnList>();
    for (const ZDOXColumnPtr& c : m_columns)
        if (keep(*c))
            out->addColumn(c.get());
    return out;
}

std::shared_ptr<clsZDOXColumnList> clsZDOXColumnList::getColumnListForKeyType(int32_t keyType) const
{
    return filtered([keyType](const clsZDOXColumn& c) { return c.getKeyType() == keyType; });
}

std::shared_ptr<clsZDOXColumnList> clsZDOXColumnList::getColumnListForColumnCategory(int32_t category) const
{
    return filtered([category](const clsZDOXColumn& c) {
        return modZDO::isDataTypeInColumnCategory(c.getColumnType(), c.getColumnSize(), category);
    });
}

std::shared_ptr<clsZDOXColumnList> clsZDOXColumnList::getPrimaryColumnList() const
{
    return getColumnListForKeyType(1);
}

std::shared_ptr<clsZDOXColumnList> clsZDOXColumnList::getPictureColumnList() const
{
    auto out = getCharacterColumnList();
    out->appendColumns(getBinaryColumnList().get());
    return out;
}

bool clsZDOXColumnList::raisePosition(int32_t index)
{
    return index > 1 && repositionColumn(index, index - 1);
}

bool clsZDOXColumnList::lowerPosition(int32_t index)
{
    return index < m_columns.size() && index >= 1 && repositionColumn(index, index + 1);
}

bool clsZDOXColumnList::repositionColumn(int32_t index, int32_t newIndex)
{
    const int32_t n = int32_t(m_columns.size());
    if (index < 1 || index > n || newIndex < 1 || newIndex > n)
        return false;
    m_columns.move(index - 1, newIndex - 1);
    return true;
}

bool clsZDOXColumnList::isSameAs(const clsZDOXColumnList* other) const
{
    if (!other)
        return false;
    for (const ZDOXColumnPtr& c : m_columns)
        if (!c->isSameAs(other->getColumn(c->getColumnName())))
            return false;
    return m_columns.size() == other->m_columns.size();
}

QString clsZDOXColumnList::getSQLString(const QString& prefix, const QString& suffix) const
{
    return modZDOSQL::getQuotedNameList(getColumnNames(), prefix, suffix);
}
