#pragma once
// What the print quantity needs of a recordset: its columns, and the
// values of one column for the selected records in selection order.
#include "data/catalog/clsZDOXColumnList.h"

#include <QList>
#include <QString>
#include <QVariant>

class infZDOQuantitySource {
public:
    virtual ~infZDOQuantitySource() = default;
    virtual ZDOXColumnListPtr getZDOXColumnList() = 0;
    // One value per selected record; false when the column cannot be read.
    virtual bool readColumnValues(const QString& column, QList<QVariant>& values) = 0;
    virtual QString readErrorMessage() = 0;
};
