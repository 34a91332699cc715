#include "visitor/store/clsCompanyStore.h"

#include "platform/ado/adoCommand.h"
#include "platform/ado/adoConnection.h"
#include "platform/runtime/rtError.h"

namespace {

bool isDuplicateText(const QString& text)
{
    return text.contains(QLatin1String("UNIQUE constraint failed"), Qt::CaseInsensitive)
           || text.contains(QLatin1String("duplicate key"), Qt::CaseInsensitive)
           || text.contains(QLatin1String("unique constraint"), Qt::CaseInsensitive);
}

} // namespace

DBSessionPtr clsCompanyStore::session() const
{
    const clsAdminDB* holder = getActiveAdminDB();
    if (!holder)
        return nullptr;
    DBSessionPtr s = holder->getZDOSession();
    return s && s->isLinked() ? s : nullptr;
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

bool clsCompanyStore::fail(const QString& text) const
{
    m_lastError = text.isEmpty() ? QStringLiteral("Unknown database error.") : text;
    m_duplicate = isDuplicateText(text);
    rt::clearError();
    return false;
}

bool clsCompanyStore::query(const QString& sql, const QVariantList& values, Rows& rows) const
{
    rows.clear();
    const DBSessionPtr s = session();
    if (!s)
        return fail(QStringLiteral("The company file is not open."));
    ado::QueryResult result;
    if (!s->executeQuery(sql, values, result))
        return fail(s->readErrorMessage());
    rows = std::move(result.rows);
    return true;
}

bool clsCompanyStore::exec(const QString& sql, const QVariantList& values, int* rowsAffected) const
{
    const DBSessionPtr s = session();
    if (!s)
        return fail(QStringLiteral("The company file is not open."));
    if (!s->execute(sql, values))
        return fail(s->readErrorMessage());
    if (rowsAffected)
        *rowsAffected = s->lastRowsAffected();
    return true;
}

bool clsCompanyStore::insert(const QString& table, const QStringList& columns, const QVariantList& values,
                             int32_t& newID) const
{
    newID = 0;
    const DBSessionPtr s = session();
    if (!s)
        return fail(QStringLiteral("The company file is not open."));
    const auto connection = s->connection();
    QStringList marks;
    for (qsizetype i = 0; i < columns.size(); ++i)
        marks.append(QStringLiteral("?"));
    QString sql = QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)").arg(table, columns.join(u", "), marks.join(u", "));
    ado::Command command(connection);
    command.setParameters(values);
    QVariant id;
    if (connection->dialect().supportsReturning()) {
        command.setText(sql + QStringLiteral(" RETURNING ID"));
        ado::QueryResult rows;
        if (!command.executeQuery(rows))
            return fail(command.lastError());
        if (!rows.rows.isEmpty() && !rows.rows.first().isEmpty())
            id = rows.rows.first().first();
    } else {
        command.setText(sql);
        if (!command.execute())
            return fail(command.lastError());
        id = command.lastInsertId();
    }
    bool ok = false;
    const qlonglong value = id.toLongLong(&ok);
    if (!ok || value <= 0 || value > INT32_MAX)
        return fail(QStringLiteral("The new row of %1 was stored but its ID could not be read back.").arg(table));
    newID = static_cast<int32_t>(value);
    return true;
}

bool clsCompanyStore::inTransaction(const std::function<bool()>& work) const
{
    const DBSessionPtr s = session();
    if (!s)
        return fail(QStringLiteral("The company file is not open."));
    const auto connection = s->connection();
    if (connection->inTransaction())
        return work();
    if (!connection->beginWriteTransaction())
        return fail(connection->lastError());
    bool ok = false;
    try {
        ok = work();
    } catch (...) {
        ok = fail(QStringLiteral("Unexpected error while writing to the company file."));
    }
    if (ok && connection->commitTransaction()) {
        clearError();
        return true;
    }
    const QString why = ok ? connection->lastError() : m_lastError;
    const bool duplicate = ok ? isDuplicateText(why) : m_duplicate;
    connection->rollbackTransaction();
    fail(why);
    m_duplicate = duplicate;
    return false;
}
