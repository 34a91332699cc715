/*
 * Answers lookups on the open company as pairs of number and text, by two routes: readNamed runs
 * plain SQL on the company's session, and forUser calls one of the resource store's per-user
 * reads. Both fetch what they need anew on each call and stop before reading when no company is
 * loaded. The yes/no checks at the end build on readNamed and turn a failed read into false.
 */
#include "visitor/company/modCompanyQueries.h"

#include "shell/databases/clsDBSession.h"
#include "shell/startup/modApp.h"
#include "visitor/rules/clsAdminDBIRes.h"
#include "visitor/store/modVisitorStores.h"

namespace modCompanyQueries {
namespace {

std::optional<QList<NamedRow>> readNamed(const QString& sql, const QVariantList& values)
{
    clsDBSession* session = companySession();
    if (!session)
        return std::nullopt;
    ado::QueryResult result;
    if (!session->executeQuery(sql, values, result)) {
        session->readErrorMessage();
        return std::nullopt;
    }
    QList<NamedRow> rows;
    for (const auto& row : result.rows)
        if (row.size() >= 2)
            rows.append({row[0].toInt(), row[1].toString()});
    return rows;
}

// What the resource store says the user may work with, by name.
using ForUser = std::optional<QList<clsAdminDBIRes::NamedID>> (clsAdminDBIRes::*)(int32_t);
std::optional<QList<NamedRow>> forUser(int32_t userID, ForUser read)
{
    const auto store = modVisitorStores::resources();
    if (!store || !companySession())
        return std::nullopt;
    // The store is dereferenced first because a shared_ptr has no ->* operator for calling through
    // a member pointer.
    const auto rows = ((*store).*read)(userID);
    if (!rows)
        return std::nullopt;
    QList<NamedRow> named;
    for (const auto& row : *rows)
        named.append({row.id, row.name});
    return named;
}

} // namespace

clsDBSession* companySession()
{
    const AdminDBPtr db = modApp::getAdminDB();
    if (!db || !db->isLoaded())
        return nullptr;
    // The caller gets a bare pointer that it does not own and that keeps nothing alive.
    return db->getZDOSession().get();
}

std::optional<QList<NamedRow>> getAllLocations()
{
    return readNamed(QStringLiteral("SELECT ID, Name FROM resLocation ORDER BY Name, ID"), {});
}

std::optional<QList<NamedRow>> getLocationsForUser(int32_t userID)
{
    return forUser(userID, &clsAdminDBIRes::getLocationsForUserID);
}

std::optional<QList<NamedRow>> getAllCardSources()
{
    return readNamed(QStringLiteral("SELECT ID, Name FROM resCardSource ORDER BY Name, ID"), {});
}

std::optional<QList<NamedRow>> getCardSourcesForUser(int32_t userID)
{
    return forUser(userID, &clsAdminDBIRes::getCardSourcesForUserID);
}

bool isAdministrator(int32_t userID)
{
    // Only whether a row comes back matters; the two columns are there to suit readNamed. Lowering
    // the name lets "Administrators" match.
    const auto rows = readNamed(QStringLiteral("SELECT m.UserID, g.Name FROM accFunctionalGroupMembership m "
                                               "JOIN accFunctionalGroup g ON g.ID = m.FunctionalGroupID "
                                               "WHERE m.UserID = ? AND lower(g.Name) = 'administrators'"),
                                {userID});
    return rows && !rows->isEmpty();
}

bool userExists(int32_t userID, const QString& userName)
{
    const auto rows = readNamed(QStringLiteral("SELECT ID, UserName FROM accUser WHERE ID = ?"), {userID});
    // The ID alone is not enough: if 7 is stored as "Anna", asking for 7 with "ANNA" gives true,
    // with "Ben" false.
    return rows && !rows->isEmpty() && rows->first().name.compare(userName, Qt::CaseInsensitive) == 0;
}

} // namespace modCompanyQueries
