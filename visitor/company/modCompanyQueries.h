#pragma once
// The reads of the company file that the company commands and the desk
// need: all locations and cardholder groups (plain SQL both engines take,
// values bound) and, from the resource store, those the logged-in user may
// work with. A read that fails returns std::nullopt, one that ran and found
// nothing an empty list.
#include <QList>
#include <QString>
#include <cstdint>
#include <optional>

class clsDBSession;

namespace modCompanyQueries {

struct NamedRow {
    int32_t id = 0;
    QString name;
};

// The open company's session, or nullptr.
clsDBSession* companySession();

std::optional<QList<NamedRow>> getAllLocations();
// The locations open to the user: a permission for one of the user's
// groups or for every group.
std::optional<QList<NamedRow>> getLocationsForUser(int32_t userID);
std::optional<QList<NamedRow>> getAllCardSources();
std::optional<QList<NamedRow>> getCardSourcesForUser(int32_t userID);
// The user belongs to the built-in group "Administrators".
bool isAdministrator(int32_t userID);
// The company holds an account of that ID under that user name.
bool userExists(int32_t userID, const QString& userName);

} // namespace modCompanyQueries
