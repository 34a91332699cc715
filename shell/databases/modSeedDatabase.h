#pragma once
// Creating an SQLite database file from a seed SQL script.
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

namespace ado {
class Connection;
}

namespace modSeedDatabase {

// The SQLite file at path (made where create is true) opened with a
// transaction begun; none, with the engine's text in error, when either
// fails. For a file being made under a temporary name: its commit does not
// wait for the disk and its journal is kept in memory.
std::shared_ptr<ado::Connection> openInTransaction(const QString& path, bool create, QString& error);

// Splits a script into its statements at ";" outside quotes, identifiers
// in quotes or brackets, and comments ("--" to the line end, "/* */").
// Comments are dropped; blank statements are left out.
QStringList splitStatements(const QString& script);

// Creates the database at targetPath by running every statement of the
// seed file in one transaction. The file appears only when the whole script
// ran (it is built under a temporary name in the same folder and renamed);
// an existing target is never overwritten. Where the build made the
// database from this very seed (<seed>.db beside it, and <seed>.db.md5
// holding the digest of the seed's bytes), that file is copied instead.
// A failure is reported under
// "modSeedDatabase.createDatabaseFromSeed" and gives false.
bool createDatabaseFromSeed(const QString& targetPath, const QString& seedPath);

// The same, with a further step run on the new database before it takes
// its name (the path it is given is the file being made): the file appears
// only when that step returns true too; a false gives its error (the
// engine's text) as the failure. Such a file is no longer what the seed
// alone makes (claimMadeFromSeed answers false for it).
using SeedCompletion = std::function<bool(const QString& madePath, QString& error)>;
bool createDatabaseFromSeed(const QString& targetPath, const QString& seedPath, const SeedCompletion& complete);

// Whether createDatabaseFromSeed made the file at path in this run. Such a
// file is this run's alone and not yet written through to the disk (made
// and renamed without waiting for the disk).
bool madeInThisRun(const QString& path);

// Whether createDatabaseFromSeed made the file at path in this run from the
// seed file at seedPath, that seed file is unchanged since (its size and
// last change) and the file has not been written since it was made: it
// then holds what that seed makes, as made. Told once per file made (the
// first open of the new file asks); any later question answers false.
bool claimMadeFromSeed(const QString& path, const QString& seedPath);

} // namespace modSeedDatabase
