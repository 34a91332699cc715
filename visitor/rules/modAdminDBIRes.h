#pragma once
// The company's resources as entries of a list or combo box, with the
// resource's ID as each entry's data (0 for an "all" entry, which is no
// valid ID), and the check of a cardholder group's log field mapping.
// Where a store is taken, nullptr stands for the open company's.
// Entries are added in the order given, neither sorted nor selected. A
// store that cannot be read is reported through the error reporter; the
// box keeps what was added before.
#include "visitor/rules/clsAdminDBIRes.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <cstdint>
#include <optional>

class QWidget;
class clsSelectionList;
class clsZDOSession;
class infZDORecordset;

namespace modAdminDBIRes {

using NamedID = clsAdminDBIRes::NamedID;

// Points a data session at the company file's equipment table and reads
// its rows, so that an equipment label design prints the company's items.
// No session: nothing happens. Rows that cannot be read are told to the
// user with the session's reason; false then.
bool linkSessionToEquipmentTable(clsZDOSession* session);

// "Internal" (0) and "External" (1), after clearing the box.
void fillBoxWithCardTypes(QWidget* box);
// 0 "Internal", 1 "External", anything else empty; localised or English.
QString getCardTypeDisplayName(int32_t cardType, bool localize);
// The location's name; empty for an unknown ID or an unreadable store.
QString getLocationName(int32_t locationID, clsAdminDBIRes* store = nullptr);

// Clears the box and adds every group of the list, names repeated as given.
void fillBoxWithCardSources(QWidget* box, const QList<NamedID>& groups);
// Clears the box, adds "All Cardholder Groups" (0) when asked, then every
// cardholder group of the company.
void fillBoxWithResCardSources(QWidget* box, bool addAll, clsAdminDBIRes* store = nullptr);
// Clears the box, adds "All Locations" (0) when asked, then the locations
// the user (the logged-in user) may work at.
void fillBoxWithResLocationsForLoggedInUser(QWidget* box, bool addAll);
void fillBoxWithResLocationsForUser(QWidget* box, int32_t userID, bool addAll, clsAdminDBIRes* store = nullptr);
// Adds the items to the box without clearing it; an item whose name the box
// already shows, in any case, is left out.
void fillBoxWithResObjectArrayList(QWidget* box, const QList<NamedID>& items);

// Base names the list editors number new items from.
QString getDefaultAlertName();
QString getDefaultRuleName();
QString getDefaultEquipmentLabelName();

// Appends the value of the cardholder group's ID field (idField) of each
// selected record, in the selection's order, to ids (made when it holds no
// list; what it holds is kept); the recordset is left on the last one.
// Nothing happens without records, without a selection, or when the
// recordset has no such field. The record editor's delete then removes
// those cardholders' personal rules and alerts.
void fillCollectionWithCardHolderIDsForSelectedRecords(const QString& idField, std::optional<QVariantList>& ids,
                                                       infZDORecordset* records, const clsSelectionList* selection);

// The location of that ID in a loaded list; none for an ID below 1.
std::optional<NamedID> getLocationFromListForLocationID(int32_t locationID, const QList<NamedID>& locations);

// What the log field mapping check needs of a cardholder group.
struct LogFieldMapping {
    bool designDatabaseConnected = false;
    QString idFieldName;
    // The design field name of each report field, report field 1 first.
    QStringList reportFieldNames;
};
// No group, a design whose database is not connected, no ID field or two
// report fields mapped to the same design field (in any case): false, with
// the localised reason in message (left as it is for no group or success).
bool areCardSourceLogFieldMappingsValid(const LogFieldMapping* group, QString& message);

} // namespace modAdminDBIRes
