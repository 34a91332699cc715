#pragma once
// A query on a SQLite connection run through the engine's own interface,
// for the many-row, few-column reads of a keyset (its keys, one column of
// every row). Values are bound and read exactly as the Qt driver binds and
// reads them; only the per-row work of the driver is saved.
#include <QList>
#include <QVariant>

namespace ado {

class Connection;

// Appends the values row after row to out. False (out unchanged) when the
// connection is not SQLite or the query fails; the caller then runs it
// through the driver, which reports the failure.
bool sqliteQueryFlat(const Connection& connection, const QString& sql, const QVariantList& parameters,
                     QList<QVariant>& out);

} // namespace ado
