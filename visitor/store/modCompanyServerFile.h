#pragma once
// A company database shared on a PostgreSQL server, named by a small text
// file a desk opens in place of a company file:
//   [Company]
//   Host=db.example.org      (or the folder of the server's socket)
//   Port=5432
//   Database=company
//   User=desk
// The file never holds the password: one that does is refused. The
// password comes from this run or the desktop keyring, else the user is
// asked (and may keep it in the keyring), through modDatabaseSecrets.
#include "shell/databases/clsDBSession.h"

#include <QString>
#include <cstdint>

namespace modCompanyServerFile {

struct CompanyServer {
    QString host;
    int32_t port = 5432;
    QString database;
    QString user;
};

// Reads the file; false with the reason in *error when it cannot be read,
// lacks a value, holds a port outside 1..65535 or holds a password.
bool read(const QString& path, CompanyServer& out, QString* error);
// Writes the file (never a password); false with the reason in *error.
bool write(const QString& path, const CompanyServer& server, QString* error);

// The connection string of our data layer for the server, without a
// password; values are quoted, so no value can add a setting.
QString connectionString(const CompanyServer& server);

// A session on the server's company database with the password the user
// gave or kept; nullptr with the reason in *error when the file cannot be
// read, no password is given (cancelled) or the server refuses. A refused
// password is forgotten, so the next try asks again.
DBSessionPtr openSession(const QString& path, QString* error);
// The same for a server not yet named by a file.
DBSessionPtr openSession(const CompanyServer& server, QString* error);

} // namespace modCompanyServerFile
