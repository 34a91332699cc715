#pragma once
// The company file's tables, made from the one seed text
// (resources/sql/tarvelCompany.sql) for either engine: an SQLite file on one
// machine, or a PostgreSQL database that several desks share. The seed is
// written in SQL that SQLite runs as it stands; for PostgreSQL the few
// engine words (AUTOINCREMENT keys, BLOB, DATETIME) are rewritten here.
#include "platform/ado/adoDialect.h"

#include <QString>
#include <QStringList>

class clsDBSession;

namespace modCompanySchema {

// The seed's statements for the engine, in order.
QStringList statementsFor(ado::Driver driver, const QString& seedText);
// The seed file's statements; empty (and *error set) when it cannot be read.
QStringList seedStatements(ado::Driver driver, QString* error = nullptr);
// Creates every table, index and seed row of a new company database on the
// session's open connection, in one transaction: all of it or nothing.
bool createCompanyTables(clsDBSession& session, QString* error = nullptr);

} // namespace modCompanySchema
