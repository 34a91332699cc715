#pragma once
// A data session opened as a user opens one: on a source of the given
// kind and settings, its linked table synchronized with its records, their
// number known and the first `page` records read with every column.
#include "data/modDataRegistration.h"
#include "data/session/clsZDORecordset.h"
#include "data/session/clsZDOSession.h"

#include <QString>
#include <QStringList>
#include <benchmark/benchmark.h>

namespace benchSessionOpen {

// True when the session opened with `rows` records and read `page` of them,
// each of its `columns` columns (any number for -1).
inline bool readsFirstPage(int32_t kind, const QString& settings, const QString& table, int64_t rows, int page,
                           int columns = -1)
{
    modDataRegistration::registerClasses();
    clsZDOSession s;
    s.getAddress()->setDBType(kind);
    s.getAddress()->setConnectionSettings(settings);
    s.getCommand()->setLinkedTable(table);
    if (!s.synchronize(true))
        return false;
    infZDORecordset* rs = s.getRecordset();
    auto* plain = dynamic_cast<clsZDORecordset*>(rs);
    if (!plain || rs->getRecordCount() != rows || !rs->moveToFirstRecord())
        return false;
    const QStringList names = rs->getFieldNames();
    int n = 0;
    for (; n < page && plain->rows().hasCurrentRecord(); ++n) {
        for (const QString& name : names)
            benchmark::DoNotOptimize(rs->getFieldValue(name));
        plain->rows().moveNext();
    }
    return n == page && (columns < 0 || names.size() == columns);
}

} // namespace benchSessionOpen
