#pragma once
// Operations around a data session that belong to no single class: ready
// addresses for the sample database and an Access file, a new empty
// database, and the checks that say in words why a session cannot serve a
// database field or a record form.
#include <QString>
#include <QStringList>
#include <cstdint>
#include <memory>

#include "data/session/modZDOExport.h"

class clsZDOAddress;
class clsZDOSchema;
class clsZDOSession;
class infZDOConnection;
namespace ado {
class Recordset;
}

namespace modZDOMisc {

std::shared_ptr<clsZDOAddress> getSampleDatabaseAddress();
std::shared_ptr<clsZDOAddress> getAccessDatabaseAddress(const QString& path);

// Creates an empty database at the path; an existing file there is
// replaced, and put back when the creation fails. Empty when nothing was
// created (a file held open elsewhere is reported as access denied).
QString createNewDatabaseAt(const QString& path);
// Asks for the file name ("Save As...", the Access file filter; the name
// always ends in ".mdb") and creates the database there; empty when
// cancelled or nothing was created.
QString createNewDatabase();
// The save dialog of a new database file alone: the path as chosen (the
// dialog's default extension given to a name without one), or empty.
QString chooseNewDatabasePath();

// An unlinked session gets the user's default database and the user's
// linked table; when that cannot be reached, the sample database with no
// linked table. Then its rows are fetched; rows that cannot be read are
// told to the user with the session's reason, false then. Nothing for no
// session.
bool linkSessionToDefaultDatabase(clsZDOSession* session);

// Reads the session's records when they are not open yet (a design just
// opened from its file has not read them). When its source cannot give
// them (a file moved, deleted or damaged), the user is told why, naming the
// file, in a message box; false then. True for a session bound to no table.
bool fetchRecordsOrTell(clsZDOSession* session);
// Synchronizes the session with its records (after a change of what it
// reads): when they cannot be read (a filter the engine rejects, a source
// gone), the user is told the session's reason as fetchRecordsOrTell tells
// it; false then, and the caller must not go on as if there were records,
// or none. True for no session.
bool synchronizeOrTell(clsZDOSession* session);

// Why the source cannot supply a database field (field kind 1 a picture,
// any other a text), or empty when it can. A file source must exist and
// hold a table.
QString getDBFieldSourceError(infZDOConnection* connection, clsZDOSchema* schema, const QString& linkedTable,
                              int32_t fieldKind);

// Why the record form of the linked table cannot be shown, or empty when
// it can; an open recordset needs no further test.
QString getLinkedTableError(infZDOConnection* connection, clsZDOSchema* schema, const QString& linkedTable,
                            bool recordsetOpen);
// The same questions asked of a session (its connection, schema, linked
// table and recordset); empty for no session's field source.
QString getDBFieldSourceError(clsZDOSession* session, int32_t fieldKind);
QString getLinkedTableError(clsZDOSession* session);

// The columns a database field may show, in the record view's order: every
// column that is not binary, or in the equipment-label design mode the text
// and numeric ones. The rows are read first when they are not yet; empty
// without a session, or when they cannot be read (the user is told why, and
// toldWhy is set when a reason was shown).
QStringList getFieldColumnNames(clsZDOSession* session, bool equipmentLabelMode, bool* toldWhy = nullptr);

// The columns a session's records are exported and printed with: those of
// its recordset, each captioned by its name.
QList<modZDOExport::Column> getExportColumns(clsZDOSession* session);
// Asks for a .csv or .txt file and writes the session's records to it
// (CSV with quotes, else tab-delimited); says when there is nothing to
// save. False when nothing was written.
bool exportRecordsToFile(clsZDOSession* session);
// The same without the dialog.
bool exportRecordsToPath(clsZDOSession* session, const QString& path);

} // namespace modZDOMisc
