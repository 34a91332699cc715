/*
 * Runs the location panel: a list of locations beside the description of the selected one. Each
 * list entry carries its clsAdminResLocation object, so a selection is shown from memory without a
 * new read. The list control hands each add, edit or delete to a handler, which updates the item
 * and sets succeeded once the change went through. A shared event queue marks the time of filling;
 * during it selection events, a nested initializeUI and the setupChanged signal are suppressed.
 */
#include "desk/admin/jAdminResLocationList.h"

#include "core/collections/clsEventLock.h"
#include "core/collections/clsEventQueue.h"
#include "core/collections/clsItemDescList.h"
#include "core/helpers/clsMousePointer.h"
#include "desk/admin/frmAdminResLocation.h"
#include "desk/admin/modAdminWindows.h"
#include "texts/infMessageBox.h"
#include "texts/modCLShare.h"
#include "texts/modCaptionsCommon.h"
#include "texts/modL10.h"
#include "texts/modMessages.h"
#include "visitor/rules/clsAdminDBIRes.h"
#include "widgets/lists/jItemDescList.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QTreeWidget>
#include <QVBoxLayout>

jAdminResLocationList::jAdminResLocationList(QWidget* parent)
    : QWidget(parent), m_eventQueue(std::make_shared<clsEventQueue>())
{
    setObjectName(QStringLiteral("jAdminResLocationList"));
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    jItemDescList1 = new jItemDescList(this);
    jItemDescList1->setObjectName(QStringLiteral("jItemDescList1"));
    modL10::setDoNotTranslate(jItemDescList1->lsvItemDescs);
    layout->addWidget(jItemDescList1);
    fraDescription = new QGroupBox(this);
    fraDescription->setObjectName(QStringLiteral("fraDescription"));
    modL10::setDoNotTranslate(fraDescription);
    auto* frameLayout = new QVBoxLayout(fraDescription);
    lblDescription = new QLabel(fraDescription);
    lblDescription->setObjectName(QStringLiteral("lblDescription"));
    lblDescription->setWordWrap(true);
    lblDescription->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    modL10::setDoNotTranslate(lblDescription);
    frameLayout->addWidget(lblDescription, 1);
    layout->addWidget(fraDescription, 1);
    setMinimumSize(200, 133);

    // A null item may pass: setUIForSelectedItem answers it by clearing the title and the
    // description.
    connect(jItemDescList1, &jItemDescList::selectItem, this, [this](ItemDescPtr& item) {
        if (!m_eventQueue->areEventsLocked())
            setUIForSelectedItem(item);
    });
    connect(jItemDescList1, &jItemDescList::emptyList, this, [this] { setUIForSelectedItem(nullptr); });
    connect(jItemDescList1, &jItemDescList::addItem, this, &jAdminResLocationList::jItemDesc1_addItem);
    connect(jItemDescList1, &jItemDescList::editItem, this, &jAdminResLocationList::jItemDesc1_editItem);
    connect(jItemDescList1, &jItemDescList::deleteItem, this, &jAdminResLocationList::jItemDesc1_deleteItem);
}

void jAdminResLocationList::initializeUI(int32_t locationID)
{
    // A call that arrives while an earlier one is still filling the list returns at once;
    // otherwise the inner call would replace the list under the outer one.
    if (m_eventQueue->areEventsLocked())
        return;
    clsMousePointer pointer;
    pointer.showWaitingState();
    {
        clsEventLock lock(m_eventQueue);
        jItemDescList1->setColumnHeaderText(modCaptionsCommon::getCaptionLocations());
        jItemDescList1->setAddTooltip(modCaptionsCommon::getCaptionAddLocation());
        jItemDescList1->setEditTooltip(modCaptionsCommon::getCaptionEditLocation());
        jItemDescList1->setDeleteTooltip(modCaptionsCommon::getCaptionDeleteLocation());
        fillListWithLocations();
        jItemDescList1->setSelectedFromID(locationID);
        // Selection events are ignored under the lock, so the description has to be set by hand
        // for whatever item ended up selected.
        setUIForSelectedItem(jItemDescList1->getSelectedItem());
    }
    pointer.restorePreviousState();
}

void jAdminResLocationList::fillListWithLocations()
{
    const auto store = modAdminWindows::resourceStore();
    const auto locations = store ? store->getAllLocations() : std::nullopt;
    if (!locations || locations->isEmpty())
        return;
    clsItemDescList list;
    // Null entries are skipped. The location object travels with its row, which is where
    // setUIForSelectedItem and the edit handler later get it from.
    for (const AdminResLocationPtr& location : *locations)
        if (location)
            list.addItem(location->getName(), location, location->getID());
    jItemDescList1->setItemDescList(&list);
}

void jAdminResLocationList::setUIForSelectedItem(const ItemDescPtr& item)
{
    if (!item) {
        fraDescription->setTitle(QString());
        lblDescription->clear();
        return;
    }
    fraDescription->setTitle(item->getName());
    // The cast gives null for a row without a location object; the title then still shows the name
    // and the description is blank.
    const auto location = std::dynamic_pointer_cast<clsAdminResLocation>(item->getItem());
    lblDescription->setText(location ? location->getDescription() : QString());
}

bool jAdminResLocationList::isInputValid()
{
    return jItemDescList1->containsItems() || modMessages::confirmContinueWithoutLocations();
}

void jAdminResLocationList::markChanged()
{
    // The flag is set even under the lock, so isSetupChanged stays right when the signal is
    // suppressed.
    m_setupChanged = true;
    if (!m_eventQueue->areEventsLocked())
        emit setupChanged();
}

void jAdminResLocationList::jItemDesc1_addItem(ItemDescPtr& item, bool& succeeded)
{
    if (!item)
        return;
    // The dialog fills this new object and the row keeps it, so a later edit finds it through the
    // item.
    auto location = std::make_shared<clsAdminResLocation>();
    if (!frmAdminResLocation::showLocationDialog(window(), *location, false))
        return;
    item->setID(location->getID());
    item->setName(location->getName());
    item->setItem(location);
    succeeded = true;
    markChanged();
}

void jAdminResLocationList::jItemDesc1_editItem(ItemDescPtr& item, bool& succeeded)
{
    const auto stored = item ? std::dynamic_pointer_cast<clsAdminResLocation>(item->getItem()) : nullptr;
    if (!stored)
        return;
    // The dialog works on a copy, so Cancel leaves the row's object as it was. After OK the copy
    // is written back into that same object, and whoever shares the pointer sees the new values
    // without a reload.
    clsAdminResLocation location;
    location.assignObject(stored.get());
    if (!frmAdminResLocation::showLocationDialog(window(), location, true))
        return;
    item->setID(location.getID());
    item->setName(location.getName());
    stored->assignObject(&location);
    succeeded = true;
    markChanged();
}

void jAdminResLocationList::jItemDesc1_deleteItem(ItemDescPtr& item, bool& succeeded)
{
    if (!item || !modMessages::confirmDeleteLocation(item->getName()))
        return;
    if (!modAdminWindows::mayChangeCompanySetup())
        return;
    const auto store = modAdminWindows::resourceStore();
    if (!store) {
        modAdminWindows::showStoreError(QString(), modL10::tr(QStringLiteral("No company file is open.")));
        return;
    }
    // The store's delete takes the location's permission rows and the
    // scopes of its access rules and alerts in the same transaction.
    if (!store->deleteLocation(item->getID())) {
        modAdminWindows::showStoreError(store->lastError(), modL10::tr(QStringLiteral("The location could not be deleted.")));
        return;
    }
    // These run only once the location's own delete went through, so a failed delete returns
    // before its rules and alerts are touched here.
    store->deleteLocalAccessRules(item->getID());
    store->deleteLocalAlerts(item->getID());
    offerEquipmentOf(item->getID(), item->getName());
    succeeded = true;
    markChanged();
}

void jAdminResLocationList::offerEquipmentOf(int32_t locationID, const QString& locationName)
{
    const auto store = modAdminWindows::resourceStore();
    const auto equipment = store ? store->getAllEquipmentFromLocation(locationID) : std::nullopt;
    // Nothing is said when the equipment cannot be read or there is none. The message below only
    // informs; it moves and deletes nothing.
    if (!equipment || equipment->isEmpty())
        return;
    // The items stay in the company file under the deleted location until
    // they are moved or deleted on the Equipment tab.
    modCLShare::showMessage(modL10::tr(QStringLiteral("The deleted location, {%s}, held equipment. Move it to another "
                                                      "location or delete it on the Equipment tab."),
                                       locationName),
                            mb::OKOnly | mb::Information, QString(), false);
}
