#pragma once
// Applies the auto-update rules of a record view's columns to records
// after an action (0 checked in, 1 checked out, 2 printed). The values are
// computed as typed values and written by key with one UPDATE per record,
// an increase as "column = column + ?" and an append as the column's text
// followed by the parameter, so two desks updating the same record never
// lose each other's increments and nothing is read into the desk first.
#include "data/attributes/clsZDOAutoFieldUpdate.h"
#include "data/recordpages/clsKeyedTable.h"

#include <vector>

namespace modZDOAutoUpdateField {

struct ColumnRule {
    QString column;
    clsZDOAutoFieldUpdate rule;
};

// Where a printed label stands, all counted from 1.
struct PrintPosition {
    int32_t record = 0;
    int32_t label = 0;
    int32_t copy = 0;
    int32_t copiesOfRecord = 0;
};

struct Statement {
    QString sql; // empty when no rule fires
    QVariantList binds;
};

// The UPDATE for the rules that fire for the action (print position
// needed for action 2), ending in "WHERE key = ?"; the first rule of a
// column counts.
Statement buildUpdate(const clsKeyedTable& table, const std::vector<ColumnRule>& rules, int32_t action,
                      const PrintPosition* print, const QDateTime& now);

// Writes the rules that fire into every record named, in one transaction;
// false with the table's error when it failed (nothing written). True
// when no rule fires.
bool updateAutoUpdateFields(clsKeyedTable& table, const QList<QVariant>& keys, const std::vector<ColumnRule>& rules,
                            int32_t action, const PrintPosition* print, const QDateTime& now);

} // namespace modZDOAutoUpdateField
