#include "visitor/company/modCompanyResources.h"

#include "platform/ado/adoConnection.h"
#include "shell/databases/clsDBSession.h"
#include "visitor/company/modCompanyQueries.h"

#include <functional>

namespace modCompanyResources {
namespace {

// Runs the statements of work in one write transaction; false rolls back.
bool inTransaction(const std::function<bool(clsDBSession&)>& work, QString& error)
{
    clsDBSession* session = modCompanyQueries::companySession();
    if (!session || !session->connection()) {
        error = QStringLiteral("No company is open.");
        return false;
    }
    const auto connection = session->connection();
    if (!connection->beginWriteTransaction()) {
        error = connection->lastError();
        return false;
    }
    if (work(*session) && connection->commitTransaction())
        return true;
    error = session->readErrorMessage();
    if (error.isEmpty())
        error = connection->lastError();
    connection->rollbackTransaction();
    return false;
}

int32_t insertReturningID(clsDBSession& session, const QString& sql, const QVariantList& values)
{
    ado::QueryResult result;
    if (!session.executeQuery(sql + QStringLiteral(" RETURNING ID"), values, result) || result.rows.isEmpty())
        return 0;
    return result.rows.first().value(0).toInt();
}

} // namespace

int32_t addLocation(const QString& name, QString& error)
{
    int32_t id = 0;
    inTransaction(
        [&](clsDBSession& s) {
            id = insertReturningID(s, QStringLiteral("INSERT INTO resLocation (Name) VALUES (?)"), {name});
            return id > 0
                && s.execute(QStringLiteral("INSERT INTO accLocationPermission (LocationID, FunctionalGroupID) "
                                            "VALUES (?, -1)"),
                             QVariantList{id});
        },
        error);
    return error.isEmpty() ? id : 0;
}

int32_t addCardholderGroup(const QString& name, const QString& contents, const QByteArray& document, QString& error)
{
    int32_t id = 0;
    inTransaction(
        [&](clsDBSession& s) {
            id = insertReturningID(s, QStringLiteral("INSERT INTO resCardSource (Name, Contents, Document) VALUES (?, ?, ?)"),
                                   {name, contents.toUtf8(), document});
            return id > 0
                && s.execute(QStringLiteral("INSERT INTO accCardSourcePermission (CardSourceID, FunctionalGroupID) "
                                            "VALUES (?, -1)"),
                             QVariantList{id});
        },
        error);
    return error.isEmpty() ? id : 0;
}

bool modifyCardholderGroup(int32_t id, const QString& name, const QString& contents, const QByteArray& document,
                           QString& error)
{
    return inTransaction(
        [&](clsDBSession& s) {
            return s.execute(QStringLiteral("UPDATE resCardSource SET Name = ?, Contents = ?, Document = ? WHERE ID = ?"),
                             QVariantList{name, contents.toUtf8(), document, id})
                && s.lastRowsAffected() == 1;
        },
        error);
}

} // namespace modCompanyResources
