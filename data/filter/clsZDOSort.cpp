#include "data/filter/clsZDOSort.h"

#include "core/taggedtext/modBufferIO.h"
#include "data/catalog/clsZDOXColumnList.h"
#include "data/select/modZDOSQL.h"
#include "data/types/modADODataTypes.h"
#include "platform/runtime/rtVariant.h"
#include "texts/modMSGDB.h"

QString clsZDOSortCriteria::writeObject() const
{
    return modBufferIO::writeElement(getSaveTag(), modBufferIO::writeText(u"SortColumn", m_column)
                                                       + modBufferIO::writeValue(u"SortOrder", m_order)
                                                       + modBufferIO::writeValue(u"LogicalOperation", m_logical));
}

bool clsZDOSortCriteria::readObject(const QString& buffer)
{
    if (buffer.isEmpty())
        return false;
    m_column = modBufferIO::readText(buffer, u"SortColumn");
    if (m_column.isEmpty())
        m_column = modBufferIO::readText(buffer, u"SortOnField");
    if (m_column.isEmpty())
        m_column = modBufferIO::readText(buffer, u"ColumnName");
    m_order = rt::roundToInt32(modBufferIO::readValue(buffer, u"SortOrder", 0));
    m_logical = rt::roundToInt32(modBufferIO::readValue(buffer, u"LogicalOperation", 0));
    return true;
}

bool clsZDOSortCriteria::assignObject(const infPersistent& other)
{
    const auto* o = dynamic_cast<const clsZDOSortCriteria*>(&other);
    if (!o)
        return false;
    m_column = o->m_column;
    m_order = o->m_order;
    m_logical = o->m_logical;
    return true;
}

void clsZDOSortCriteria::renameTable(const QString& oldTable, const QString& newTable)
{
    m_column = modZDOSQL::renameTableInName(m_column, oldTable, newTable);
}

void clsZDOSortCriteria::renameColumn(const QString& table, const QString& oldColumn, const QString& newColumn)
{
    m_column = modZDOSQL::renameColumnInName(m_column, table, oldColumn, newColumn);
}

QString clsZDOSortCriteria::getSortCondition(const QString& prefix, const QString& suffix) const
{
    return u' ' + modZDOSQL::getQuotedName(m_column, prefix, suffix) + u' '
        + (m_order == 2 ? QStringLiteral("DESC") : QStringLiteral("ASC")) + (m_logical == 2 ? QStringLiteral(",") : QString());
}

bool clsZDOSortCriteria::isValidSortField(const clsZDOXColumnList* columns) const
{
    if (!columns)
        return false;
    const clsZDOXColumn* c = columns->getColumn(m_column);
    if (!c)
        return false;
    const int32_t t = c->getColumnType();
    return modADODataTypes::isNumericDataType(t) || modADODataTypes::isTextDataType(t)
        || modADODataTypes::isDateTimeDataType(t);
}

QString clsZDOSortCriteriaList::writeObject() const
{
    return modBufferIO::writeElement(getSaveTag(), m_list.writeObject());
}

bool clsZDOSortCriteriaList::readObject(const QString& buffer)
{
    m_list.clear();
    if (buffer.isEmpty())
        return false;
    const QString inner = modBufferIO::getElementWithTags(buffer, m_list.getSaveTag()).toString();
    if (inner.isEmpty())
        return false;
    m_list.setItemCheck([](const infKvqObject& o) { return dynamic_cast<const clsZDOSortCriteria*>(&o) != nullptr; });
    return m_list.readObject(inner);
}

bool clsZDOSortCriteriaList::assignObject(const infPersistent& other)
{
    const auto* o = dynamic_cast<const clsZDOSortCriteriaList*>(&other);
    if (!o)
        return false;
    assignObject(o);
    return true;
}

void clsZDOSortCriteriaList::assignObject(const clsZDOSortCriteriaList* other)
{
    if (other == this)
        return;
    m_list.clear();
    appendSortCriteriaList(other);
}

bool clsZDOSortCriteriaList::addSortCriteria(const clsZDOSortCriteria* criteria)
{
    if (!criteria)
        return false;
    auto copy = std::make_shared<clsZDOSortCriteria>();
    copy->assignObject(*criteria);
    return m_list.add(copy);
}

bool clsZDOSortCriteriaList::appendSortCriteriaList(const clsZDOSortCriteriaList* other)
{
    if (!other)
        return false;
    const int32_t n = other->getNumberOfSortCriteria();
    for (int32_t i = 1; i <= n; ++i) {
        if (auto* c = other->getSortCriteria(i))
            addSortCriteria(c);
        else
            m_list.add(nullptr);
    }
    return true;
}

void clsZDOSortCriteriaList::renameTable(const QString& oldTable, const QString& newTable)
{
    for (int32_t i = 1; i <= getNumberOfSortCriteria(); ++i)
        if (auto* c = getSortCriteria(i))
            c->renameTable(oldTable, newTable);
}

void clsZDOSortCriteriaList::renameColumn(const QString& table, const QString& oldColumn, const QString& newColumn)
{
    for (int32_t i = 1; i <= getNumberOfSortCriteria(); ++i)
        if (auto* c = getSortCriteria(i))
            c->renameColumn(table, oldColumn, newColumn);
}

QString clsZDOSortCriteriaList::getSortCondition(const QString& prefix, const QString& suffix) const
{
    QString out;
    for (int32_t i = 1; i <= getNumberOfSortCriteria(); ++i)
        if (auto* c = getSortCriteria(i))
            out += c->getSortCondition(prefix, suffix);
    return out;
}

bool clsZDOSortCriteriaList::isDuplicateFieldName(const QString& name, int32_t index) const
{
    for (int32_t i = 1; i <= getNumberOfSortCriteria(); ++i)
        if (i != index)
            // Names differing in case only are one column to the engines.
            if (auto* c = getSortCriteria(i); c && c->getColumnName().compare(name, Qt::CaseInsensitive) == 0)
                return true;
    return false;
}

bool clsZDOSortCriteriaList::isSortCriteriaValid(const clsZDOXColumnList* columns)
{
    if (!columns)
        return false;
    for (int32_t i = 1; i <= getNumberOfSortCriteria(); ++i) {
        const auto* c = getSortCriteria(i);
        if (!c)
            return false;
        const QString shown = modZDOSQL::getQuotedName(c->getColumnName(), QStringLiteral("["), QStringLiteral("]"));
        if (!c->isValidSortField(columns)) {
            m_error = modMSGDB::getMessageSortNotApplicable(shown);
            return false;
        }
        if (isDuplicateFieldName(c->getColumnName(), i)) {
            m_error = modMSGDB::getMessageDuplicateSortField(shown);
            return false;
        }
    }
    return true;
}

bool clsZDOSortCriteriaList::synchronize(const clsZDOXColumnList* columns)
{
    if (!columns)
        return false;
    int32_t i = 1;
    while (i <= getNumberOfSortCriteria()) {
        auto* c = getSortCriteria(i);
        if (!c || !c->synchronize(columns))
            m_list.remove(i);
        else
            ++i;
    }
    const int32_t n = getNumberOfSortCriteria();
    if (auto* last = getSortCriteria(n))
        last->setLogicalOperation(1);
    return n > 0 && isSortCriteriaValid(columns);
}

QString clsZDOSortCriteriaList::readErrorMessage()
{
    const QString m = m_error;
    m_error.clear();
    return m;
}

bool clsZDOSortCriteriaList::isSameAs(const clsZDOSortCriteriaList* other) const
{
    if (!other || other->getNumberOfSortCriteria() != getNumberOfSortCriteria())
        return false;
    for (int32_t i = 1; i <= getNumberOfSortCriteria(); ++i) {
        const auto* a = getSortCriteria(i);
        const auto* b = other->getSortCriteria(i);
        if (!a && !b)
            continue;
        if (!a || !b || a->getColumnName() != b->getColumnName() || a->getSortOrder() != b->getSortOrder()
            || a->getLogicalOperation() != b->getLogicalOperation())
            return false;
    }
    return true;
}
