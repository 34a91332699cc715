#pragma once
// The company file's tables, made from the one seed text
// (resources/sql/tarvelCompany.sql) for either engine: an SQLite file on one
// machine, or a PostgreSQL database that several desks share. The seed is
// written in SQL that SQLite runs as it stands; for PostgreSQL the few
// engine words (AUTOINCREMENT keys, BLOB, DATETIME) are rewritten here.
#include "platform/ado/adoDialect.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

class clsDBSession;

namespace modCompanySchema {

// The seed's statements for the engine, in order.
QStringList statementsFor(ado::Driver driver, const QString& seedText);
// The seed file's statements; empty (and *error set) when it cannot be read.
QStringList seedStatements(ado::Driver driver, QString* error = nullptr);
// Creates every table, index and seed row of a new company database on the
// session's open connection, in one transaction: all of it or nothing.
bool createCompanyTables(clsDBSession& session, QString* error = nullptr);

// What an older company database lacks of the seed: columns, indexes and
// reference rows (actions and results), and the tables a later version
// added. Any other missing table is damage, not age: it is left for the
// reads to report. Empty when the database is
// current; false (with *error) when its schema cannot be read.
struct SchemaChanges {
    QStringList statements;
    // Every table of the seed is there (none is missing as damage).
    bool everyTable = true;
    bool isEmpty() const { return statements.isEmpty(); }
};
bool findMissingSchema(clsDBSession& session, SchemaChanges& changes, QString* error = nullptr);

// True when this workstation found the SQLite company file of the session
// holding every table, index and reference row of the seed, and the file
// has not changed since (upgradeCompanyTables remembers such a finding):
// it needs no upgrade, and holds the company's tables.
bool isKnownComplete(clsDBSession& session);

// One remembered check, a line "stamp<TAB>reference tables<TAB>file" of the
// workstation's memory of checks; the reader leaves out lines that are no
// such check, in a memory any program or person may have damaged.
struct RememberedCheck {
    QString stamp;
    QStringList tables;
    QString file;
};
QList<RememberedCheck> readRememberedChecks(const QByteArray& text);
QByteArray writeRememberedChecks(const QList<RememberedCheck>& checks);

// Brings an older company database up to the seed. When something is
// missing, beforeChange runs first (the caller backs the file up; false
// stops the upgrade), then every change is made in one write transaction,
// so another desk upgrading at the same time finds it done. A change the
// data does not allow (a unique index over duplicate names) rolls all of
// it back and says which. *upgraded tells whether anything was changed.
bool upgradeCompanyTables(clsDBSession& session, const std::function<bool(QString* error)>& beforeChange,
                          bool* upgraded = nullptr, QString* error = nullptr);

// Writes a new SQLite company file at target holding every row of the
// company database of the session (on either engine), with the same IDs:
// made in a temporary file beside target, which then replaces target in one
// rename. False (with *error) leaves target as it was.
bool copyCompanyToFile(clsDBSession& source, const QString& target, QString* error = nullptr);
// Makes the company's tables in the empty database of target (on either
// engine, through the seed rewritten for it) and copies every row of the
// company database of source into them with the same IDs; a PostgreSQL
// target's identity columns then go on after the highest ID. All in one
// transaction: false (with *error) leaves target as it was.
bool copyCompanyInto(clsDBSession& source, clsDBSession& target, QString* error = nullptr);

} // namespace modCompanySchema
