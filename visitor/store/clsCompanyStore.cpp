#include "visitor/store/clsCompanyStore.h"

#include "texts/modL10.h"
#include "texts/modMessages.h"

#include "platform/ado/adoCommand.h"
#include "platform/ado/adoConnection.h"
#include "platform/ado/adoSQLiteQuery.h"
#include "platform/runtime/rtError.h"
#include "shell/databases/modDatabaseErrors.h"

#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

#include <algorithm>
#include <memory>

namespace {

bool isDuplicateText(const QString& text)
{
    return text.contains(QLatin1String("UNIQUE constraint failed"), Qt::CaseInsensitive)
           || text.contains(QLatin1String("duplicate key"), Qt::CaseInsensitive)
           || text.contains(QLatin1String("unique constraint"), Qt::CaseInsensitive);
}

// A text without value (QString()) is stored as the empty text; a null
// variant (QVariant(QMetaType)) stands for NULL. SQLite keeps Booleans as 0 and 1 (Qt's
// driver would bind the words true and false).
void bindValues(QSqlQuery& q, const QVariantList& values)
{
    const bool sqlite = q.driver() && q.driver()->dbmsType() == QSqlDriver::SQLite;
    for (const QVariant& value : values)
        if (value.typeId() == QMetaType::QString && !value.isNull() && value.toString().isNull())
            q.addBindValue(QStringLiteral(""));
        else if (sqlite && value.typeId() == QMetaType::Bool)
            q.addBindValue(value.toBool() ? 1 : 0);
        else
            q.addBindValue(value);
}

// The engine's text of the statement's failure; empty when it ran. A
// statement already prepared runs with the new values.
QString prepareAndRun(QSqlQuery& q, const QSqlDatabase& db, const QString& sql, const QVariantList& values,
                      bool prepared = false)
{
    if (prepared || q.prepare(sql)) {
        bindValues(q, values);
        if (q.exec())
            return QString();
    }
    return ado::sqlErrorText(q.lastError(), db);
}

// The server's SQLSTATE for a kept statement whose result no longer has
// the shape it was prepared with ("cached plan must not change result
// type").
constexpr char kCachedPlanChanged[] = "0A000";

} // namespace

DBSessionPtr clsCompanyStore::session() const
{
    const clsAdminDB* holder = getActiveAdminDB();
    if (!holder)
        return nullptr;
    DBSessionPtr s = holder->getZDOSession();
    return s && s->isLinked() ? s : nullptr;
}

std::optional<int32_t> clsCompanyStore::findByName(const QString& table, const QString& column,
                                                   const QString& name) const
{
    const QString wanted = name.toCaseFolded();
    int32_t exact = 0;
    int32_t folded = 0;
    const auto look = [&](const QSqlQuery& row) {
        const QString held = row.value(1).toString();
        if (exact == 0 && held == name)
            exact = row.value(0).toInt();
        if (folded == 0 && held.toCaseFolded() == wanted)
            folded = row.value(0).toInt();
    };
    // The index answers every name the engine folds itself (A to Z); only
    // a name with other letters needs the rows read and folded here.
    if (!forEachRow(QStringLiteral("SELECT ID, %1 FROM %2 WHERE lower(%1) = lower(?) ORDER BY ID").arg(column, table),
                    {name}, look))
        return std::nullopt;
    const bool ascii = std::all_of(name.begin(), name.end(), [](QChar c) { return c.unicode() < 0x80; });
    if (exact == 0 && folded == 0 && !ascii
        && !forEachRow(QStringLiteral("SELECT ID, %1 FROM %2 ORDER BY ID").arg(column, table), {}, look))
        return std::nullopt;
    return exact > 0 ? exact : folded;
}

std::optional<bool> clsCompanyStore::nameIsTaken(const QString& table, const QString& column, const QString& name,
                                                 int32_t ownID) const
{
    const std::optional<int32_t> holder = findByName(table, column, name);
    if (!holder)
        return std::nullopt;
    return *holder > 0 && *holder != ownID;
}

bool clsCompanyStore::isConnected() const
{
    return session() != nullptr;
}

ado::Driver clsCompanyStore::driver() const
{
    const DBSessionPtr s = session();
    return s && s->connection() ? s->connection()->driver() : ado::Driver::None;
}

bool clsCompanyStore::failNotConnected() const
{
    // The holder's session says why it is not open (the server does not
    // answer, the file cannot be opened) in the user's words.
    const clsAdminDB* holder = getActiveAdminDB();
    const DBSessionPtr s = holder ? holder->getZDOSession() : nullptr;
    if (s && !s->peekErrorMessage().isEmpty())
        return fail(s->readErrorMessage());
    return fail(modL10::getLocalizedString(QStringLiteral("The company file is not open.")));
}

bool clsCompanyStore::failEngine(const QString& engineText) const
{
    const clsAdminDB* holder = getActiveAdminDB();
    const DBSessionPtr s = holder ? holder->getZDOSession() : nullptr;
    if (s)
        s->noteEngineFailure(engineText);
    const modDatabaseErrors::Kind kind = modDatabaseErrors::kindOf(engineText);
    switch (kind) {
    case modDatabaseErrors::Kind::Busy:
    case modDatabaseErrors::Kind::ReadOnly:
    case modDatabaseErrors::Kind::Moved:
    case modDatabaseErrors::Kind::WriteFailed:
    case modDatabaseErrors::Kind::IOFailed:
    case modDatabaseErrors::Kind::Damaged:
    case modDatabaseErrors::Kind::Unreachable: {
        const bool failed = fail(s ? s->describeFailure(engineText) : modDatabaseErrors::describe(engineText, QString()));
        m_duplicate = false;
        m_ioFailed = kind == modDatabaseErrors::Kind::IOFailed;
        m_busy = kind == modDatabaseErrors::Kind::Busy;
        return failed;
    }
    default:
        return fail(engineText);
    }
}

bool clsCompanyStore::holdsRight(const QList<modCompanyRights::Right>& anyOf) const
{
    if (m_writeCheck == WriteCheck::Unchecked)
        return true;
    // The account is looked up once for all the rights asked.
    const modCompanyRights::LoginCheckScope once;
    return std::any_of(anyOf.begin(), anyOf.end(), [](modCompanyRights::Right right) {
        return modCompanyRights::isAllowed(right);
    });
}

bool clsCompanyStore::mayWrite(const QList<modCompanyRights::Right>& anyOf, Refusal refusal) const
{
    using modCompanyRights::Right;
    if (holdsRight(anyOf))
        return true;
    if (modCompanyRights::isCompanyUnreachable())
        return fail(modCompanyRights::companyUnreachableText());
    const auto only = [&anyOf, refusal](Right right) {
        return refusal == Refusal::OfTheRight && !anyOf.isEmpty()
               && std::all_of(anyOf.begin(), anyOf.end(), [right](Right r) { return r == right; });
    };
    if (only(Right::CompanySetup))
        return fail(modL10::getLocalizedString(QStringLiteral("You are not allowed to change the company setup.")));
    if (only(Right::UserAccounts))
        return fail(modL10::getLocalizedString(QStringLiteral("You are not allowed to change user accounts.")));
    return fail(modMessages::getMessageNotPermitted());
}

void clsCompanyStore::clearError() const
{
    m_lastError.clear();
    m_duplicate = false;
    m_busy = false;
    m_ioFailed = false;
    m_commitUnsure = false;
}

void clsCompanyStore::succeeded(const ado::Connection& connection) const
{
    // Inside a transaction its outcome decides (runTransaction).
    if (!connection.inTransaction())
        clearError();
}

bool clsCompanyStore::fail(const QString& text) const
{
    m_lastError = text.isEmpty() ? modL10::getLocalizedString(QStringLiteral("Unknown database error.")) : text;
    m_duplicate = isDuplicateText(text);
    m_busy = false;
    m_ioFailed = false;
    m_commitUnsure = false;
    rt::clearError();
    return false;
}

// Statements run on the connection's database directly: the data layer's
// command asks PostgreSQL for lastval() after every statement, which fails
// (and so aborts the open transaction) before the session has used a
// sequence.
bool clsCompanyStore::run(const QString& sql, const QVariantList& values,
                          const std::function<void(const QSqlQuery&)>* row, int* rowsAffected) const
{
    const DBSessionPtr s = session();
    if (!s)
        return failNotConnected();
    const auto connection = s->connection();
    // On PostgreSQL a statement that ran is kept prepared by its text for
    // the next run on the connection: preparing it each time costs two more
    // trips to the server (PREPARE, and DEALLOCATE as the query goes), as
    // many as the statement itself. One that failed is not kept.
    // On SQLite a read that gives rows is kept too (compiling it costs as
    // much as running it on a small table), once the connection has looked
    // whether another one changed the schema: a kept statement must not
    // run against tables whose shape changed under it. A SELECT then goes
    // on inside the read that looked, so the file is locked once for both.
    const bool sqlite = connection->driver() == ado::Driver::SQLite;
    const bool select = sqlite && row && ado::isSelect(sql);
    const bool keep = connection->driver() == ado::Driver::PostgreSQL || select;
    struct LetReadGo {
        ado::Connection& connection;
        ~LetReadGo() { connection.letReadGo(); }
    } letReadGo{*connection};
    for (int attempt = 0;; ++attempt) {
        // Looked at again on a second attempt (it lets the first one's read go).
        if (sqlite)
            connection->readSchemaIfChanged(select);
        std::unique_ptr<QSqlQuery> kept = keep ? connection->takePrepared(sql) : nullptr;
        const bool prepared = kept != nullptr;
        if (!kept) {
            kept = std::make_unique<QSqlQuery>(connection->database());
            kept->setForwardOnly(true);
        }
        QSqlQuery& q = *kept;
        const QString error = prepareAndRun(q, connection->database(), sql, values, prepared);
        if (!error.isEmpty()) {
            if (attempt == 0 && mayTryAgain(error))
                continue;
            // A server statement kept from before another desk changed the
            // shape of its table (an upgrade of the company's tables) is
            // refused by the server; prepared again it reads the new shape.
            // Inside a transaction the refusal has ended it: told as it is.
            if (prepared && !connection->inTransaction()
                && q.lastError().nativeErrorCode() == QLatin1String(kCachedPlanChanged)) {
                --attempt;
                continue;
            }
            return failEngine(error);
        }
        if (row) {
            while (q.next())
                (*row)(q);
            if (q.lastError().isValid())
                return failEngine(ado::sqlErrorText(q.lastError(), connection->database()));
        }
        if (rowsAffected)
            *rowsAffected = q.numRowsAffected();
        if (keep) {
            q.finish();
            connection->keepPrepared(sql, std::move(kept));
        }
        s->noteEngineSuccess();
        succeeded(*connection);
        return true;
    }
}

bool clsCompanyStore::mayTryAgain(const QString& engineText) const
{
    // A read or write of the file the system failed (SQLite's "disk I/O
    // error" with room to spare) often passes, as when another program
    // held the file at that moment: a statement of its own is tried once
    // more; inside a transaction the whole transaction is (inTransaction).
    const DBSessionPtr s = session();
    return modDatabaseErrors::kindOf(engineText) == modDatabaseErrors::Kind::IOFailed && s
           && !s->connection()->inTransaction();
}

bool clsCompanyStore::query(const QString& sql, const QVariantList& values, Rows& rows) const
{
    rows.clear();
    int columns = -1;
    const std::function<void(const QSqlQuery&)> copy = [&](const QSqlQuery& q) {
        if (columns < 0)
            columns = q.record().count();
        QList<QVariant> values;
        values.reserve(columns);
        for (int i = 0; i < columns; ++i)
            values.append(q.value(i));
        rows.append(std::move(values));
    };
    return run(sql, values, &copy, nullptr);
}

bool clsCompanyStore::forEachRow(const QString& sql, const QVariantList& values,
                                 const std::function<void(const QSqlQuery&)>& row) const
{
    return run(sql, values, &row, nullptr);
}

bool clsCompanyStore::exec(const QString& sql, const QVariantList& values, int* rowsAffected) const
{
    return run(sql, values, nullptr, rowsAffected);
}

bool clsCompanyStore::insert(const QString& table, const QStringList& columns, const QVariantList& values,
                             int32_t& newID) const
{
    newID = 0;
    QStringList marks;
    for (qsizetype i = 0; i < columns.size(); ++i)
        marks.append(QStringLiteral("?"));
    const QString sql =
        QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)").arg(table, columns.join(u", "), marks.join(u", "));
    QVariant id;
    if (driver() == ado::Driver::PostgreSQL) {
        if (!forEachRow(sql + QStringLiteral(" RETURNING ID"), values, [&id](const QSqlQuery& q) {
                if (id.isNull())
                    id = q.value(0);
            }))
            return false;
    } else {
        const DBSessionPtr s = session();
        if (!s)
            return failNotConnected();
        for (int attempt = 0;; ++attempt) {
            QSqlQuery q(s->connection()->database());
            const QString error = prepareAndRun(q, s->connection()->database(), sql, values);
            if (error.isEmpty()) {
                id = q.lastInsertId();
                succeeded(*s->connection());
                break;
            }
            if (attempt > 0 || !mayTryAgain(error))
                return failEngine(error);
        }
    }
    bool ok = false;
    const qlonglong value = id.toLongLong(&ok);
    if (!ok || value <= 0 || value > INT32_MAX)
        return fail(modL10::getLocalizedString(
            QStringLiteral("The new row of {%s} was stored but its ID could not be read back."), {table}));
    newID = static_cast<int32_t>(value);
    return true;
}

bool clsCompanyStore::inTransaction(const std::function<bool()>& work) const
{
    const DBSessionPtr s = session();
    if (!s)
        return failNotConnected();
    if (s->connection()->inTransaction())
        return work();
    // A transaction that met a read or write of the file the system failed
    // is tried once more as a whole.
    for (int attempt = 0;; ++attempt) {
        bool again = false;
        if (runTransaction(work, &again))
            return true;
        if (attempt > 0 || !again)
            return false;
    }
}

bool clsCompanyStore::runTransaction(const std::function<bool()>& work, bool* again) const
{
    const DBSessionPtr s = session();
    if (!s)
        return failNotConnected();
    const auto connection = s->connection();
    // A failure before this transaction is not its failure (work may give
    // up without a text of its own).
    clearError();
    if (!connection->beginWriteTransaction()) {
        failEngine(connection->lastError());
        *again = m_ioFailed;
        return false;
    }
    bool ok = false;
    try {
        ok = work();
    } catch (...) {
        ok = fail(modL10::getLocalizedString(QStringLiteral("Unexpected error while writing to the company file.")));
    }
    if (ok && connection->commitTransaction()) {
        clearError();
        return true;
    }
    const bool commitFailed = ok;
    const QString why = commitFailed ? connection->lastError() : m_lastError;
    const bool duplicate = commitFailed ? isDuplicateText(why) : m_duplicate;
    const bool busy = commitFailed ? modDatabaseErrors::kindOf(why) == modDatabaseErrors::Kind::Busy : m_busy;
    // SQLite keeps its journal until the commit is done: a commit the
    // system failed is undone whole by the rollback, so it too may be tried
    // again. A server's commit that failed may have been kept (the caller
    // is told so), and is never repeated.
    const bool ioFailed = commitFailed ? driver() == ado::Driver::SQLite
                                             && modDatabaseErrors::kindOf(why) == modDatabaseErrors::Kind::IOFailed
                                       : m_ioFailed;
    // (The engine may have rolled it back itself already.)
    const bool undone = connection->rollbackTransaction()
                        || (driver() == ado::Driver::SQLite && !ado::sqliteTransactionOpen(connection->database()));
    if (commitFailed)
        failEngine(why);
    else
        fail(why);
    // A server that stopped answering while it committed may have kept
    // the change: the caller is told so, and reads the outcome again once
    // the server answers.
    if (commitFailed && s->isServer() && modDatabaseErrors::kindOf(why) == modDatabaseErrors::Kind::Unreachable) {
        fail(s->describeUnsureCommit());
        m_commitUnsure = true;
    }
    m_duplicate = duplicate;
    m_busy = busy && !m_commitUnsure;
    *again = ioFailed && (undone || !commitFailed);
    return false;
}
