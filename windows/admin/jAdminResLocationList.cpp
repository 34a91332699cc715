/*
 * Lists the locations and shows the selected one's description beside them. An entry carries its
 * clsAdminResLocation record besides name and ID, and the selection handler reads that record, not
 * the store, so the add and edit handlers must keep it current. Both run the location dialog on a
 * separate record and touch the entry only after it was accepted. A delete goes in steps: the
 * location itself, its local rules and alerts, then the offer about its equipment.
 */
#include "windows/admin/jAdminResLocationList.h"


#include "core/collections/clsItemDescList.h"
#include "windows/launcher/modWindowDialogs.h"
#include "windows/admin/modAdminWindows.h"
#include "texts/infMessageBox.h"
#include "texts/modCLShare.h"
#include "texts/modCaptionsCommon.h"
#include "texts/modL10.h"
#include "texts/modMessages.h"
#include "visitor/rules/clsAdminDBIRes.h"
#include "widgets/controls/jElidedGroupBox.h"
#include "widgets/controls/jWrappedLabel.h"
#include "widgets/lists/jItemDescList.h"

#include <QGroupBox>
#include <QLabel>
#include <QTreeWidget>
#include <QVBoxLayout>

jAdminResLocationList::jAdminResLocationList(QWidget* parent) : jListEditorPanel(parent)
{
    setObjectName(QStringLiteral("jAdminResLocationList"));
    // Captioned with the location's name, whole or cut to the frame.
    fraDescription = new jElidedGroupBox(this);
    fraDescription->setObjectName(QStringLiteral("fraDescription"));
    // The title and the label's text are the company's own data. Without these marks, translating
    // the form could change a name that happens to match a known caption.
    modL10::setDoNotTranslate(fraDescription);
    auto* frameLayout = new QVBoxLayout(fraDescription);
    // The description wraps, a word longer than a line too.
    lblDescription = new jWrappedLabel(fraDescription);
    lblDescription->setObjectName(QStringLiteral("lblDescription"));
    lblDescription->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    modL10::setDoNotTranslate(lblDescription);
    frameLayout->addWidget(lblDescription, 1);
    m_layout->addWidget(fraDescription, 1);
}

void jAdminResLocationList::initializeUI(int32_t locationID)
{
    const auto store = modAdminWindows::resourceStore();
    // No store or no result leads to an empty list below. Null records are skipped, because the
    // name and ID are read from the record.
    const auto locations = store ? store->getAllLocations() : std::nullopt;
    clsItemDescList list;
    for (const AdminResLocationPtr& location : locations.value_or(QList<AdminResLocationPtr>()))
        if (location)
            list.addItem(location->getName(), location, location->getID());
    fillPanel({modCaptionsCommon::getCaptionLocations(), modCaptionsCommon::getCaptionAddLocation(),
               modCaptionsCommon::getCaptionEditLocation(), modCaptionsCommon::getCaptionDeleteLocation()},
              &list, locationID);
}

void jAdminResLocationList::setUIForSelectedItem(const ItemDescPtr& item)
{
    // With no selection both texts are emptied, or those of the last location would stay on show.
    if (!item) {
        fraDescription->setTitle(QString());
        lblDescription->clear();
        return;
    }
    fraDescription->setTitle(item->getName());
    // The cast gives null if the entry has no record or one of another type. The name is then
    // shown with an empty description.
    const auto location = std::dynamic_pointer_cast<clsAdminResLocation>(item->getItem());
    lblDescription->setText(location ? location->getDescription() : QString());
}

bool jAdminResLocationList::isInputValid()
{
    return jItemDescList1->containsItems() || modMessages::confirmContinueWithoutLocations();
}

void jAdminResLocationList::jItemDesc1_addItem(ItemDescPtr& item, bool& succeeded)
{
    if (!item)
        return;
    // The dialog fills this record, and the ID set on the entry below comes from it. It is shared
    // because the entry keeps it for later selections and edits.
    auto location = std::make_shared<clsAdminResLocation>();
    if (!modDialogs::showLocationDialog(*location, false, window()))
        return;
    item->setID(location->getID());
    item->setName(location->getName());
    item->setItem(location);
    succeeded = true;
    markChanged();
}

void jAdminResLocationList::jItemDesc1_editItem(ItemDescPtr& item, bool& succeeded)
{
    // A null item and an entry without a location record both give null here, so the one test
    // below covers both.
    const auto stored = item ? std::dynamic_pointer_cast<clsAdminResLocation>(item->getItem()) : nullptr;
    if (!stored)
        return;
    // The dialog gets a copy, so a cancel leaves the entry's record as it was. Working on the
    // record itself would leave unsaved text in the panel.
    clsAdminResLocation location;
    location.assignObject(stored.get());
    if (!modDialogs::showLocationDialog(location, true, window()))
        return;
    item->setID(location.getID());
    item->setName(location.getName());
    // The new values go into the record the entry already holds, so the next selection shows the
    // new description without reading the store.
    stored->assignObject(&location);
    succeeded = true;
    markChanged();
}

void jAdminResLocationList::jItemDesc1_deleteItem(ItemDescPtr& item, bool& succeeded)
{
    if (!item || !modMessages::confirmDeleteLocation(item->getName()))
        return;
    // The store's delete takes the location's row and permission rows; its
    // local rules and alerts follow (those that cover another place too
    // keep their other scopes), and its personal ones stay.
    const int32_t id = item->getID();
    // The later steps depend on this one: after a refusal the method returns before it touches the
    // location's rules, alerts or equipment.
    if (!modAdminWindows::removeFromStore([id](clsAdminDBIRes& store) { return store.deleteLocation(id); },
                         modL10::tr(QStringLiteral("The location could not be deleted."))))
        return;
    const auto store = modAdminWindows::resourceStore();
    store->deleteLocalAccessRules(id);
    store->deleteLocalAlerts(id);
    // Asked last, when the location is already gone. The user's choice can't stop the delete, and
    // nothing is returned, so succeeded is set whatever was chosen.
    offerEquipmentOf(item->getID(), item->getName());
    succeeded = true;
    markChanged();
}

void jAdminResLocationList::offerEquipmentOf(int32_t locationID, const QString& locationName)
{
    // The items of the deleted location are moved to another one, deleted
    // or left where they are, as the user chooses.
    modDialogs::showEquipmentMigratorDialog(locationID, locationName, this);
}
