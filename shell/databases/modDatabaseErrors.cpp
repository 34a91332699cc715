#include "shell/databases/modDatabaseErrors.h"

#include "platform/ado/adoConnection.h"
#include "platform/ado/adoConnectionString.h"
#include "platform/runtime/rtError.h"
#include "platform/runtime/rtMessage.h"
#include "texts/modCLShare.h"
#include "texts/modCatalogue.h"
#include "texts/modErrorTextsKeys.h"
#include "texts/modMSGReliabilityKeys.h"
#include "texts/modQueryTextsKeys.h"
#include "texts/modZDOTextsKeys.h"

#include <QDir>
#include <pwd.h>
#include <unistd.h>

namespace modDatabaseErrors {
namespace {

namespace key = modMSGReliability::key;
namespace zdo = modZDOTexts::key;

struct Sign {
    const char* text;
    Kind kind;
};

// The engines' own words (SQLite's and the PostgreSQL client's), matched
// without regard to case.
constexpr Sign kSigns[] = {
    // The PostgreSQL client's words for a server that is down, restarting
    // or out of reach, and for a connection it dropped.
    {"server closed the connection", Kind::Unreachable},
    {"no connection to the server", Kind::Unreachable},
    {"terminating connection", Kind::Unreachable},
    {"could not connect to server", Kind::Unreachable},
    {"connection to server", Kind::Unreachable},
    {"Connection refused", Kind::Unreachable},
    {"could not translate host name", Kind::Unreachable},
    {"the database system is", Kind::Unreachable},
    {"could not receive data from server", Kind::Unreachable},
    {"could not send data to server", Kind::Unreachable},
    {"SSL connection has been closed", Kind::Unreachable},
    {"timeout expired", Kind::Unreachable},
    {"Connection timed out", Kind::Unreachable},
    {"No route to host", Kind::Unreachable},
    {"Network is unreachable", Kind::Unreachable},
    {"database is locked", Kind::Busy},
    {"database table is locked", Kind::Busy},
    {"database schema is locked", Kind::Busy},
    // Before "readonly database": the data layer's words for the extended
    // code of a file moved or deleted under the open database.
    {"file moved or deleted", Kind::Moved},
    {"readonly database", Kind::ReadOnly},
    {"read-only", Kind::ReadOnly},
    // Before "disk I/O error": the system's words the data layer adds to it.
    {"database or disk is full", Kind::WriteFailed},
    {"File too large", Kind::WriteFailed},
    {"No space left", Kind::WriteFailed},
    {"Disk quota exceeded", Kind::WriteFailed},
    {"disk I/O error", Kind::IOFailed},
    {"unable to open database", Kind::CannotOpen},
    {"file is not a database", Kind::Damaged},
    {"malformed", Kind::Damaged},
};

// The data layer's own reasons for a connection it could not open, by the
// catalogue entry it raised them with.
struct OwnReason {
    QStringView key;
    Kind kind;
};
constexpr OwnReason kOwnReasons[] = {
    {modQueryTexts::key::textFileMissing, Kind::CannotOpen},
    {modErrorTexts::key::errDatabaseDriverMissing, Kind::Other},
};

// The login a server is asked for: the connection string's, else the
// client library's default (the system's name of the user).
QString userOf(const ado::ConnectionString& cs)
{
    if (const QString user = cs.value({"User ID", "UID", "User", "Username"}); !user.isEmpty())
        return user;
    if (const QString user = qEnvironmentVariable("PGUSER"); !user.isEmpty())
        return user;
    const passwd* pw = getpwuid(geteuid());
    return pw ? QString::fromLocal8Bit(pw->pw_name) : QString();
}

// The server a parsed connection string names, else its database or data
// source name.
QString serverNamed(const ado::ConnectionString& cs)
{
    if (const QString server = cs.serverAddress(); !server.isEmpty())
        return server;
    const QString database = cs.value({"Database", "Initial Catalog", "dbname"});
    return database.isEmpty() ? cs.value({"DSN"}) : database;
}

} // namespace

OpenFailure openFailure(const ado::Connection& connection, const QString& connectionString)
{
    const QString english = connection.lastError();
    // A server that answered with a refusal is reachable: what it refused
    // is told, not that it does not answer.
    if (const QString refused = describeRefusal(connection.lastErrorState(), connectionString, english); !refused.isEmpty())
        return {refused, Kind::Refused};
    // The runtime's current error is the one the failed open raised, with
    // its template and arguments, unless something raised since.
    const rt::Message raised = rt::errMessage();
    const bool ownTemplate =
        raised.isTemplate() && rt::errNumber() == connection.lastErrorNumber() && raised.english() == english;
    if (ownTemplate)
        for (const OwnReason& own : kOwnReasons)
            if (raised.text() == own.key)
                return {modCLShare::localizedDescription(raised), own.kind};
    // Any other reason of the data layer in the user's language; the words
    // of an engine or of the system stay as they came.
    return {ownTemplate ? modCLShare::localizedDescription(raised) : modCLShare::localizedDescription(english),
            kindOf(english)};
}

QString describeOn(const ado::Connection* connection, const QString& engineText)
{
    const QString text = connection ? connection->connectionString() : QString();
    ado::ConnectionString cs;
    ado::ConnectionString::parse(text, cs, nullptr);
    return describe(engineText, cs.value({"Database", "Initial Catalog", "dbname", "Data Source"}), serverOf(text));
}

QString serverOf(const QString& connectionString)
{
    ado::ConnectionString cs;
    return ado::ConnectionString::parse(connectionString, cs, nullptr) ? serverNamed(cs) : QString();
}

bool isLoginRefused(const QString& state) { return state == QLatin1String("28P01") || state == QLatin1String("28000"); }

QString describeRefusal(const QString& state, const QString& connectionString, const QString& words)
{
    ado::ConnectionString cs;
    if (state.isEmpty() || !ado::ConnectionString::parse(connectionString, cs, nullptr))
        return QString();
    const QString server = serverNamed(cs);
    const QString database = cs.value({"Database", "Initial Catalog", "dbname"});
    const QString said = words.trimmed();
    if (state == QLatin1String("3D000"))
        return modCatalogue::text(zdo::sourceDatabaseMissing, {database, server, said});
    if (isLoginRefused(state))
        return modCatalogue::text(zdo::sourceLoginRefused, {server, userOf(cs), database, said});
    if (state == QLatin1String("42501"))
        return modCatalogue::text(zdo::sourceReadingRefused, {userOf(cs), database, server, said});
    if (state == QLatin1String("42P01"))
        return modCatalogue::text(zdo::sourceTableMissing, {database, server, said});
    if (state == QLatin1String("IM002"))
        return modCatalogue::text(zdo::sourceDataSourceMissing, {cs.value({"DSN"}), said});
    return QString();
}

Kind kindOf(const QString& engineText)
{
    if (engineText.trimmed().isEmpty())
        return Kind::None;
    for (const Sign& s : kSigns)
        if (engineText.contains(QLatin1String(s.text), Qt::CaseInsensitive))
            return s.kind;
    return Kind::Other;
}

QString describe(const QString& engineText, const QString& database, const QString& server)
{
    return describe(kindOf(engineText), engineText, database, server);
}

QString describe(Kind kind, const QString& engineText, const QString& database, const QString& server)
{
    const QString name = QDir::toNativeSeparators(database);
    switch (kind) {
    case Kind::None:
        return QString();
    case Kind::Busy:
        return modCatalogue::text(key::databaseBusy, {name});
    case Kind::ReadOnly:
        return modCatalogue::text(key::databaseReadOnly, {name});
    case Kind::Moved:
        return modCatalogue::text(key::databaseMoved, {name});
    case Kind::WriteFailed:
        return modCatalogue::text(key::databaseNotWritten, {name});
    case Kind::IOFailed:
        return modCatalogue::text(key::databaseIOFailed, {name});
    case Kind::CannotOpen:
        return modCatalogue::text(key::databaseNotOpened, {name});
    case Kind::Damaged:
        return modCatalogue::text(key::databaseDamaged, {name});
    case Kind::Unreachable:
        return modCatalogue::text(key::databaseUnreachable, {name, server.isEmpty() ? name : server});
    case Kind::Refused:
        return engineText.trimmed();
    case Kind::Other:
        break;
    }
    return modCatalogue::text(key::databaseFailed, {name, engineText.trimmed()});
}

QString describeUnsureCommit(const QString& database, const QString& server)
{
    return modCatalogue::text(key::databaseCommitUnsure, {database, server.isEmpty() ? database : server});
}

} // namespace modDatabaseErrors
