#pragma once
// A session's print selection named by records rather than by places: the
// identities its recordset gives its rows (a key value, a rowid, or a place
// where the rows have neither). A record list that names rows by the same
// key (the linked table's key, SQLite's rowid) hands its checked records
// over as they are, on every kind of source.
#include <QList>
#include <QVariant>
#include <cstdint>

class clsZDOSession;

namespace modZDORecordIdentity {

// Replaces the session's print selection by the records the identities
// name, in the recordset read afresh so the job prints what was saved
// last. The number of records found; -1 when the recordset cannot be read
// again (the session's error says why).
int32_t selectForPrinting(clsZDOSession& session, const QList<QVariant>& identities);
// The identities of the records the print selection holds, in order.
QList<QVariant> printSelectionIdentities(const clsZDOSession& session);

} // namespace modZDORecordIdentity
