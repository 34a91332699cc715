#pragma once
// Operations around a data session that belong to no single class: ready
// addresses for the sample database and an Access file, a new empty
// database, and the checks that say in words why a session cannot serve a
// database field or a record form.
#include <QString>
#include <cstdint>
#include <memory>

class clsZDOAddress;
class clsZDOSchema;
class infZDOConnection;

namespace modZDOMisc {

std::shared_ptr<clsZDOAddress> getSampleDatabaseAddress();
std::shared_ptr<clsZDOAddress> getAccessDatabaseAddress(const QString& path);

// Creates an empty database at the path; an existing file there is
// replaced, and put back when the creation fails. Empty when nothing was
// created (a file held open elsewhere is reported as access denied).
QString createNewDatabaseAt(const QString& path);

// Why the source cannot supply a database field (field kind 1 a picture,
// any other a text), or empty when it can. A file source must exist and
// hold a table.
QString getDBFieldSourceError(infZDOConnection* connection, clsZDOSchema* schema, const QString& linkedTable,
                              int32_t fieldKind);

// Why the record form of the linked table cannot be shown, or empty when
// it can; an open recordset needs no further test.
QString getLinkedTableError(infZDOConnection* connection, clsZDOSchema* schema, const QString& linkedTable,
                            bool recordsetOpen);

} // namespace modZDOMisc
