#pragma once
// What the catalog tests compare: a catalog's tables as "name:type" in its
// order, and a column list as "name type/size kKey[ auto]" lines.
#include "data/catalog/clsZDOXCatalog.h"
#include "data/catalog/clsZDOXColumn.h"
#include "data/catalog/clsZDOXColumnList.h"
#include "data/catalog/clsZDOXTable.h"
#include "data/catalog/clsZDOXTableList.h"

#include <QStringList>

namespace catalogTest {

inline QStringList tableNames(clsZDOXCatalog* catalog)
{
    QStringList out;
    const auto list = catalog->getZDOXTableList();
    for (int32_t i = 1; list && i <= list->getNumberOfTables(); ++i)
        out << list->getTableAtIndex(i)->getTableName() + QStringLiteral(":")
                + QString::number(list->getTableAtIndex(i)->getTableType());
    return out;
}

inline QStringList describe(const ZDOXColumnListPtr& cols)
{
    QStringList out;
    for (int32_t i = 1; cols && i <= cols->getNumberOfColumns(); ++i) {
        const clsZDOXColumn* c = cols->getColumnAtIndex(i);
        out << QStringLiteral("%1 %2/%3 k%4%5")
                   .arg(c->getColumnName())
                   .arg(c->getColumnType())
                   .arg(c->getColumnSize())
                   .arg(c->getKeyType())
                   .arg(c->getIsAutoNumber() ? QStringLiteral(" auto") : QString());
    }
    return out;
}

} // namespace catalogTest
