/*
 * Fills boxes from the company's stored resources and answers small questions about cards,
 * locations, selected records and field mappings. The fillers that read a store empty the box, add
 * the "all" entry when asked, fetch the list and pass it to fillBoxWithResObjectArrayList, which
 * leaves out names already shown. They work on the store passed in or else the open company's, and
 * a missing store is reported the same way as a failed read. getLocationName reports nothing and
 * answers with an empty name instead.
 */
#include "visitor/rules/modAdminDBIRes.h"

#include "data/command/clsZDOCommand.h"
#include "data/session/clsZDOSession.h"
#include "data/session/modZDOMisc.h"
#include "data/sources/clsZDOAddress.h"
#include "core/collections/clsSelectionList.h"
#include "data/session/infZDORecordset.h"
#include "widgets/lists/modListBox.h"
#include "platform/runtime/rtError.h"
#include "shell/databases/clsAdminDB.h"
#include "shell/databases/clsAdminAccUser.h"
#include "shell/startup/modApp.h"
#include "texts/modCLShare.h"
#include "texts/modCaptionsCommon.h"
#include "texts/modL10.h"
#include "visitor/store/modVisitorStores.h"

#include <QComboBox>
#include <QListWidget>

namespace modAdminDBIRes {

namespace {

// The store given, or the open company's.
std::shared_ptr<clsAdminDBIRes> resourceStore(clsAdminDBIRes* given)
{
    // Sharing with an empty pointer gives a shared_ptr that points at the caller's store but owns
    // nothing, so the store is not deleted when the pointer goes. The caller must keep it alive
    // for the whole call.
    if (given)
        return std::shared_ptr<clsAdminDBIRes>(std::shared_ptr<clsAdminDBIRes>(), given);
    return modVisitorStores::resources();
}

// Reports a failure at procedure.
void report(const char* procedure, const QString& why)
{
    // The error is raised first because the reporter is handed the number read back from the
    // runtime.
    rt::raise(rt::errApplicationDefined, why);
    modCLShare::reportError(QStringLiteral("modAdminDBIRes.") + QString::fromLatin1(procedure), rt::errNumber());
}

// Reports a store that could not be read.
void reportUnreadable(const char* procedure, const clsAdminDBIRes* store)
{
    // Without a store there is no lastError to ask, so the reason is that no company file is open.
    report(procedure, store ? store->lastError() : modL10::getLocalizedString(QStringLiteral("No company file is open.")));
}

// The two box classes offer their entries through different calls, so each has its own loop. A
// null box or another kind of widget matches neither cast and counts as not showing the text.
bool isTextInBox(const QWidget* box, const QString& text)
{
    if (const auto* combo = qobject_cast<const QComboBox*>(box)) {
        for (int i = 0; i < combo->count(); ++i)
            if (combo->itemText(i).compare(text, Qt::CaseInsensitive) == 0)
                return true;
    } else if (const auto* list = qobject_cast<const QListWidget*>(box)) {
        for (int i = 0; i < list->count(); ++i)
            if (list->item(i)->text().compare(text, Qt::CaseInsensitive) == 0)
                return true;
    }
    return false;
}

// Clears the box and adds the "all" entry when asked.
void startWithAll(QWidget* box, bool addAll, const char* allText)
{
    modListBox::clear(box);
    if (addAll)
        modListBox::addItem(box, modL10::getLocalizedString(QString::fromLatin1(allText)), 0);
}

} // namespace

// The old address is emptied and the table linked before the rows are read, so that the reading
// works with the new target. A missing session gives true, since nothing has failed.
bool linkSessionToEquipmentTable(clsZDOSession* session)
{
    if (!session)
        return true;
    clsZDOAddress* address = session->getAddress();
    address->setDBType(-1);
    address->setConnectionSettings(QString());
    address->setUserID(QString());
    address->setUserPassword(QString());
    session->getCommand()->setLinkedTable(QStringLiteral("resEquipment"));
    return modZDOMisc::synchronizeOrTell(session);
}

void fillBoxWithCardTypes(QWidget* box)
{
    if (!box)
        return;
    modListBox::clear(box);
    // Only types that getCardTypeDisplayName knows belong in this list; for another one it gives
    // an empty name and the entry would be blank.
    for (int32_t type : {0, 1})
        modListBox::addItem(box, getCardTypeDisplayName(type, true), type);
}

QString getCardTypeDisplayName(int32_t cardType, bool localize)
{
    const QString english = cardType == 0   ? QStringLiteral("Internal")
                            : cardType == 1 ? QStringLiteral("External")
                                            : QString();
    // The empty name of an unknown type is returned as it is and not looked up as a text.
    return localize && !english.isEmpty() ? modL10::getLocalizedString(english) : english;
}

QString getLocationName(int32_t locationID, clsAdminDBIRes* store)
{
    const auto res = resourceStore(store);
    // A missing store and a location that is not found end in the same empty optional, so the
    // caller cannot tell them apart by the name.
    const auto location = res ? res->getLocationFromID(locationID) : std::nullopt;
    return location ? location->name : QString();
}

// Adds directly and not through fillBoxWithResObjectArrayList, which would drop the second of two
// groups with the same name.
void fillBoxWithCardSources(QWidget* box, const QList<NamedID>& groups)
{
    if (!box)
        return;
    modListBox::clear(box);
    for (const NamedID& group : groups)
        modListBox::addItem(box, group.name, group.id);
}

void fillBoxWithResCardSources(QWidget* box, bool addAll, clsAdminDBIRes* store)
{
    // The "all" entry goes in before the store is asked, so it stands first and remains when the
    // read fails.
    startWithAll(box, addAll, "All Cardholder Groups");
    const auto res = resourceStore(store);
    const auto groups = res ? res->getAllCardSources() : std::nullopt;
    if (!groups)
        return reportUnreadable("fillBoxWithResCardSources", res.get());
    fillBoxWithResObjectArrayList(box, *groups);
}

void fillBoxWithResLocationsForLoggedInUser(QWidget* box, bool addAll)
{
    const AdminAccUserPtr user = modApp::getAdminAccUser();
    // With nobody logged in, the locations are asked for user ID 0.
    fillBoxWithResLocationsForUser(box, user ? user->getUserID() : 0, addAll);
}

void fillBoxWithResLocationsForUser(QWidget* box, int32_t userID, bool addAll, clsAdminDBIRes* store)
{
    startWithAll(box, addAll, "All Locations");
    const auto res = resourceStore(store);
    const auto locations = res ? res->getLocationsForUserID(userID) : std::nullopt;
    if (!locations)
        return reportUnreadable("fillBoxWithResLocationsForUser", res.get());
    fillBoxWithResObjectArrayList(box, *locations);
}

void fillBoxWithResObjectArrayList(QWidget* box, const QList<NamedID>& items)
{
    // The box is searched again for each item, so repeats within the list are caught too: of "Lab"
    // (4) and "lab" (9) only the first is added, and ID 9 cannot be chosen. An item named like the
    // "all" entry is left out in the same way.
    for (const NamedID& item : items)
        if (!isTextInBox(box, item.name))
            modListBox::addItem(box, item.name, item.id);
}

QString getDefaultAlertName() { return modL10::getLocalizedString(QStringLiteral("Alert")); }
QString getDefaultRuleName() { return modL10::getLocalizedString(QStringLiteral("Rule")); }
QString getDefaultEquipmentLabelName() { return modL10::getLocalizedString(QStringLiteral("Equipment Label")); }

void fillCollectionWithCardHolderIDsForSelectedRecords(const QString& idField, std::optional<QVariantList>& ids,
                                                       infZDORecordset* records, const clsSelectionList* selection)
{
    if (!records || !selection || records->getRecordCount() == 0 || idField.isEmpty()
        || !records->doesFieldExist(idField))
        return;
    // From here on ids holds a list even if the selection turns out empty, so the caller gets an
    // empty list and not none.
    if (!ids)
        ids = QVariantList();
    const int32_t count = selection->getNumberOfItems();
    // Places in the selection count from 1, and each item is the position of a record in the
    // recordset.
    for (int32_t place = 1; place <= count; ++place) {
        // A record that cannot be reached ends the run; the values appended before it stay in ids,
        // which is then shorter than the selection.
        if (!records->setAbsolutePosition(selection->getItem(place)))
            return report("fillCollectionWithCardHolderIDsForSelectedRecords",
                          modL10::getLocalizedString(QStringLiteral("The selected record {%s} cannot be read."),
                                                     {selection->getItem(place)}));
        ids->append(records->getFieldValue(idField));
    }
}

std::optional<NamedID> getLocationFromListForLocationID(int32_t locationID, const QList<NamedID>& locations)
{
    // ID 0 is turned down even if the list holds an "all" item with that ID.
    if (locationID < 1)
        return std::nullopt;
    for (const NamedID& location : locations)
        if (location.id == locationID)
            return location;
    return std::nullopt;
}

bool areCardSourceLogFieldMappingsValid(const LogFieldMapping* group, QString& message)
{
    if (!group)
        return false;
    // The checks go from the connection to the ID field to the mapping, and message tells only the
    // first failure.
    if (!group->designDatabaseConnected) {
        message = modL10::getLocalizedString(QStringLiteral(
            "The design database could not be connected. Please check the database referred by the design."));
        return false;
    }
    if (group->idFieldName.isEmpty()) {
        message = modL10::getLocalizedString(QStringLiteral("Please specify the card holder ID field name."));
        return false;
    }
    const QStringList& names = group->reportFieldNames;
    // Each name is compared with the later ones only, so a pair is met once. With "Name", "" and
    // "name", field 1 passes over the empty field 2 and clashes with field 3; the message counts
    // fields from 1, hence the + 1. Empty names are skipped, so several fields may stay unmapped.
    for (int i = 0; i < names.size(); ++i) {
        if (names[i].isEmpty())
            continue;
        for (int j = i + 1; j < names.size(); ++j) {
            if (names[j].isEmpty() || names[i].compare(names[j], Qt::CaseInsensitive) != 0)
                continue;
            const QString logField = modCaptionsCommon::getCaptionLogField();
            message = modL10::getLocalizedString(
                QStringLiteral("\"{%s}\" and \"{%s}\" are both mapped to the same design field name \"{%s}\".  You "
                               "cannot map more than one log field to the same design field name.  Please ensure "
                               "that all log fields are mapped to unique design field name."),
                {logField + QString::number(i + 1), logField + QString::number(j + 1), names[i]});
            return false;
        }
    }
    return true;
}

} // namespace modAdminDBIRes
