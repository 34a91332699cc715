#pragma once
// The language database tarvelLanguageStrings.dat: a SQLite file with the
// table "L10Strings" and one text column per language ("English", "French",
// "Spanish", "Dutch", "Hindi"); line breaks in its cells are "{\n}". It is
// built with the program and created in the application data folder from
// the rows compiled in when it is missing. It has no password.
#include <QString>
#include <QStringList>

namespace modLanguageDatabase {

inline const QString kFileName = QStringLiteral("tarvelLanguageStrings.dat");
inline const QString kTable = QStringLiteral("L10Strings");

// The database in the application data folder (rt::applicationDataFolder).
QString getLanguageDatabasePath();

// Writes a fresh database from the compiled rows; the file appears whole or
// not at all. False when it could not be written. Where this build made the
// database from the same rows, that file is copied instead.
bool createLanguageDatabase(const QString& path);
// The same, always written row by row.
bool writeLanguageDatabase(const QString& path);
// Creates the database at its usual path when no file is there, and brings
// an existing one up to date with the rows this program ships.
bool ensureLanguageDatabase();
// Brings the database at the path up to date with the shipped rows: new
// texts are added, empty cells filled, and a cell that still holds what an
// earlier program shipped takes the new translation. A cell the user typed
// (one that differs from what was shipped) is kept. The shipped values are
// kept in the table "L10Shipped"; a database without it (from before) gets
// only new rows and empty cells filled. False when it could not be written.
bool updateLanguageDatabase(const QString& path);
// The table of the values last shipped, and the stamp of the shipped rows.
inline const QString kShippedTable = QStringLiteral("L10Shipped");
inline const QString kStampTable = QStringLiteral("L10Stamp");

// Opens a read-only connection under the name given; false when the file
// cannot be opened.
bool openReadOnly(const QString& path, const QString& connectionName);
void close(const QString& connectionName);
// True when the open database reads as a language database; false (with
// the reason in *why) for a damaged file or one without the table.
// Whole: every page is checked as well (the translations are about to be
// read); otherwise the header, the schema and a first row only.
bool checkReadable(const QString& connectionName, QString* why = nullptr, bool whole = true);
// True when the open database holds the rows this program ships (their
// stamp, with the table of what was shipped): updateLanguageDatabase would
// leave it as it is.
bool holdsShippedRows(const QString& connectionName);
// The SELECT that reads every row, ordered by "English".
QString languageStringsQuery();
// One column of every row, in the order of languageStringsQuery; NULL cells
// read as empty texts. Sets ok to false when the query fails.
QStringList readColumn(const QString& connectionName, const QString& column, bool* ok = nullptr);

// Stores a translation of an English text in a language's column of the
// database at the path, adding the row when the text has none. False (with
// the database's reason in *error) when it could not be stored.
bool storeTranslation(const QString& path, const QString& column, const QString& english,
                      const QString& translation, QString* error = nullptr);

} // namespace modLanguageDatabase
