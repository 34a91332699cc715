#pragma once
// The user's-language text of a database's failure. The engines report in
// English and name no file ("database is locked", "attempt to write a
// readonly database", "disk I/O error"); the text shown says what failed,
// names the file (or the server's database) and keeps the engine's words
// only where no better is known. SQLite says "disk I/O error" for a full
// disk, a file-size limit and a failed read or write alike; the data layer
// adds the system's own words where it has them ("disk I/O error (No space
// left on device)"), which tell the first two from the last.
#include <QString>

namespace ado {
class Connection;
}

namespace modDatabaseErrors {

enum class Kind {
    None,
    Busy,        // another program holds the file locked
    ReadOnly,    // the file or its folder may not be written
    Moved,       // the file was moved or deleted while it was open
    WriteFailed, // the disk is full or a file-size limit was reached
    IOFailed,    // the system failed a read or write of the file (not for want of room)
    CannotOpen,  // missing, or not allowed to be opened
    Damaged,     // not a database, or its pages are damaged
    Unreachable, // the database server does not answer or dropped the connection
    Refused,     // the server answered and refused: no such database, the login, a right, a table
    Other,
};

Kind kindOf(const QString& engineText);

// Why a connection could not be opened, taken from the description the
// data layer raised with its failure: the text in the user's language (the
// engine's or the driver's own words kept as they came) and its kind. The
// data layer's own reasons (a file that is not there, a driver that is not
// installed) are known by their catalogue entry, not by their English words.
struct OpenFailure {
    QString text;
    Kind kind = Kind::None;
};
// Asked right after connection.open() failed, before anything else raises;
// connectionString: the one it was opened with, for a server's refusal to
// name the server, the database and the user (never the password).
OpenFailure openFailure(const ado::Connection& connection, const QString& connectionString = QString());

// A refusal of a database server in the user's language, known by the
// SQLSTATE it gave: "3D000" no such database, "28P01" or "28000" a login
// refused, "42501" no right to read, "42P01" no such table, "IM002" an ODBC
// data source not configured here. The sentence names the server, the
// database and the user the connection string gives (never its password);
// the library's own words follow it. Empty for another state.
QString describeRefusal(const QString& state, const QString& connectionString, const QString& words);
// Whether a refusal's SQLSTATE is the server's refusal of the login (the
// user name or its password).
bool isLoginRefused(const QString& state);
// The server a connection string names, with its port when it gives one;
// else its database or data source name (never the whole string, which
// may hold a password).
QString serverOf(const QString& connectionString);

// database: a file path, or a server's database; server: the server that
// holds it (host and port), named when it cannot be reached. Empty text
// gives empty.
QString describe(const QString& engineText, const QString& database, const QString& server = QString());
// The same for a failure whose kind is known already (text: the engine's
// words, or a reason in the user's language).
QString describe(Kind kind, const QString& text, const QString& database, const QString& server = QString());
// The same for a statement run on connection: the database and the server
// are the ones its connection string names.
QString describeOn(const ado::Connection* connection, const QString& engineText);
// The server stopped answering while it was asked to commit: whether the
// change was kept is not known until it answers again.
QString describeUnsureCommit(const QString& database, const QString& server);

} // namespace modDatabaseErrors
