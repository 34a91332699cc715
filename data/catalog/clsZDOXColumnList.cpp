#include "data/catalog/clsZDOXColumnList.h"

#include "data/types/modADODataTypes.h"

bool clsZDOXColumnList::addColumn(const clsZDOXColumn* column)
{
    if (!column || doesColumnExist(column->getColumnName()))
        return false;
    m_columns.append(std::make_shared<clsZDOXColumn>(*column));
    return true;
}

void clsZDOXColumnList::assignObject(const clsZDOXColumnList* other)
{
    if (other == this)
        return;
    m_columns.clear();
    if (!other)
        return;
    for (const ZDOXColumnPtr& c : other->m_columns)
        m_columns.append(std::make_shared<clsZDOXColumn>(*c));
}

clsZDOXColumn* clsZDOXColumnList::getColumnAtIndex(int32_t index) const
{
    if (index < 1 || index > m_columns.size())
        return nullptr;
    return m_columns[index - 1].get();
}

clsZDOXColumn* clsZDOXColumnList::getColumn(const QString& name) const
{
    for (const ZDOXColumnPtr& c : m_columns)
        if (c->getColumnName().compare(name, Qt::CaseInsensitive) == 0)
            return c.get();
    return nullptr;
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
    for (const ZDOXColumnPtr& c : m_columns) {
        clsZDOXColumn copy = *c;
        copy.setColumnName(tableName + u'.' + c->getColumnName());
        out->addColumn(&copy);
    }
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

std::shared_ptr<clsZDOXColumnList> clsZDOXColumnList::getPrimaryColumnList() const
{
    return filtered([](const clsZDOXColumn& c) { return c.getKeyType() == 1; });
}

std::shared_ptr<clsZDOXColumnList> clsZDOXColumnList::getCharacterColumnList() const
{
    return filtered([](const clsZDOXColumn& c) { return modADODataTypes::isTextDataType(c.getColumnType()); });
}

std::shared_ptr<clsZDOXColumnList> clsZDOXColumnList::getBinaryColumnList() const
{
    return filtered([](const clsZDOXColumn& c) { return modADODataTypes::isBinaryDataType(c.getColumnType()); });
}

std::shared_ptr<clsZDOXColumnList> clsZDOXColumnList::getTextColumnList() const
{
    return filtered([](const clsZDOXColumn& c) { return !modADODataTypes::isBinaryDataType(c.getColumnType()); });
}

std::shared_ptr<clsZDOXColumnList> clsZDOXColumnList::getPictureColumnList() const
{
    auto out = getCharacterColumnList();
    const auto binary = getBinaryColumnList();
    for (int32_t i = 1; i <= binary->getNumberOfColumns(); ++i)
        out->addColumn(binary->getColumnAtIndex(i));
    return out;
}
