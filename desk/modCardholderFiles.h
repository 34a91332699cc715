#pragma once
// The SQLite cardholder files a user binds a group or the watch list to:
// their tables and columns for the pick lists, and the stored data-session
// block that reads one table of such a file.
#include <QString>
#include <QStringList>

class QComboBox;
class clsZDOSession;

namespace modCardholderFiles {

// The tables of the file (table empty) or the columns of one table, read on
// a private read-only connection; empty when the file cannot be read.
QStringList readNames(const QString& file, const QString& table);
// The columns of the table declared Boolean (BOOLEAN or BOOL).
QStringList readBooleanNames(const QString& file, const QString& table);
// The table's primary-key column (the first, for a key of several);
// empty when it has none or cannot be read.
QString readPrimaryKey(const QString& file, const QString& table);
// Fills a pick list, keeping the chosen entry where it is still offered.
void fill(QComboBox* box, const QStringList& items, bool allowNone);
// The "ZDOSession" block of an SQLite file's table.
QString sessionBlock(const QString& file, const QString& table);
// The SQLite file a session reads ("Data Source" of an SQLite connection,
// else the address's own file path); empty when none.
QString sessionFile(const clsZDOSession* session);

} // namespace modCardholderFiles
