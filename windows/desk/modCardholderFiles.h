#pragma once
// The cardholder databases a user binds a group or the watch list to: the
// columns of what a data session reads on any engine, and the stored
// data-session block that reads one table of an SQLite file.
#include <QString>
#include <QStringList>

#include <memory>

class clsZDOSession;
class clsZDOXColumnList;

namespace modCardholderFiles {

// The "ZDOSession" block of an SQLite file's table.
QString sessionBlock(const QString& file, const QString& table);
// The SQLite file a session reads ("Data Source" of an SQLite connection,
// else the address's own file path); empty when none.
QString sessionFile(const clsZDOSession* session);

// The columns of what a data session reads, asked of the session's own
// engine on a copy of it (the session itself is left as it is).
struct SessionColumns {
    // The database answered.
    bool connected = false;
    // Every column that is not binary, in the session's order.
    QStringList names;
    // Those of them declared Boolean.
    QStringList booleans;
    // The columns of text or numbers alone.
    QStringList asciiNames;
    // The first primary-key column; empty when there is none.
    QString primaryKey;
    // The columns behind names and asciiNames, for the lists that offer
    // them by their types and keys; null when the database did not answer.
    std::shared_ptr<clsZDOXColumnList> textColumns;
    std::shared_ptr<clsZDOXColumnList> asciiColumns;
};
SessionColumns readSessionColumns(const clsZDOSession* session);
// What a database box shows for a session: the name of its file, else its
// connection settings after their last backslash; empty when it names no
// database.
QString sessionDisplayName(const clsZDOSession* session);

} // namespace modCardholderFiles
