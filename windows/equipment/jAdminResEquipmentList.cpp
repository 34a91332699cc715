#include "windows/equipment/jAdminResEquipmentList.h"

#include "core/collections/clsItemDescList.h"
#include "windows/equipment/modEquipmentDesk.h"
#include "windows/launcher/modWindowDialogs.h"
#include "texts/modCaptionsCommon.h"
#include "texts/modCLShare.h"
#include "texts/modL10.h"
#include "texts/modMessages.h"
#include "widgets/controls/modTwips.h"
#include "widgets/lists/jItemDescList.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <algorithm>
#include <QVBoxLayout>

jAdminResEquipmentList::jAdminResEquipmentList(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("jAdminResEquipmentList"));
    jItemDescList1 = new jItemDescList(this);
    jItemDescList1->setObjectName(QStringLiteral("jItemDescList1"));
    fraDescription = new QGroupBox(this);
    fraDescription->setObjectName(QStringLiteral("fraDescription"));
    auto* lblDescriptionLabel = new QLabel(QStringLiteral("Description:"), fraDescription);
    lblDescriptionLabel->setObjectName(QStringLiteral("lblDescriptionLabel"));
    lblDescription = new QLabel(fraDescription);
    lblDescription->setObjectName(QStringLiteral("lblDescription"));
    lblDescription->setWordWrap(true);
    auto* lblLocation = new QLabel(QStringLiteral("Location:"), fraDescription);
    lblLocation->setObjectName(QStringLiteral("lblLocation"));
    lblLocationName = new QLabel(fraDescription);
    lblLocationName->setObjectName(QStringLiteral("lblLocationName"));
    // The item's own words, shown as stored.
    modL10::setDoNotTranslate(lblDescription);
    modL10::setDoNotTranslate(lblLocationName);
    modL10::setDoNotTranslate(fraDescription);
    auto* details = new QVBoxLayout(fraDescription);
    details->addWidget(lblDescriptionLabel);
    details->addWidget(lblDescription, 1);
    details->addWidget(lblLocation);
    details->addWidget(lblLocationName, 1);
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(jItemDescList1, 1);
    layout->addWidget(fraDescription, 1);

    connect(jItemDescList1, &jItemDescList::selectItem, this, [this](ItemDescPtr& item) {
        if (!m_filling && item)
            setUIForSelectedItem(item);
    });
    connect(jItemDescList1, &jItemDescList::emptyList, this, [this] { setUIForSelectedItem(nullptr); });
    connect(jItemDescList1, &jItemDescList::addItem, this, &jAdminResEquipmentList::addItem);
    connect(jItemDescList1, &jItemDescList::editItem, this, &jAdminResEquipmentList::editItem);
    connect(jItemDescList1, &jItemDescList::deleteItem, this, &jAdminResEquipmentList::deleteItem);
    setMinimumSize(200, 133);
    modL10::localizeForm(this);
    fitListButtons();
}

void jAdminResEquipmentList::fitListButtons()
{
    // The list's buttons are as wide as their captions in the shown language.
    const int gap = modTwips::toPixels(85);
    int x = 0;
    for (QPushButton* b : {jItemDescList1->cmdAdd, jItemDescList1->cmdEdit, jItemDescList1->cmdDelete}) {
        const int w = std::max(b->width(), b->sizeHint().width());
        b->setGeometry(x, 0, w, b->height());
        x += w + gap;
    }
    jItemDescList1->fraButtons->resize(x - gap, jItemDescList1->fraButtons->height());
    jItemDescList1->setMinimumWidth(std::max(jItemDescList1->minimumWidth(), x - gap));
}

void jAdminResEquipmentList::showEvent(QShowEvent* event)
{
    fitListButtons();
    QWidget::showEvent(event);
}

void jAdminResEquipmentList::initializeUI(int32_t selectedEquipmentID)
{
    if (m_filling)
        return;
    m_filling = true;
    try {
        jItemDescList1->setColumnHeaderText(modCaptionsCommon::getCaptionEquipment());
        jItemDescList1->setAddTooltip(modCaptionsCommon::getCaptionAddEquipment());
        jItemDescList1->setEditTooltip(modCaptionsCommon::getCaptionEditEquipment());
        jItemDescList1->setDeleteTooltip(modCaptionsCommon::getCaptionDeleteEquipment());
        fillListWithEquipment();
        jItemDescList1->setSelectedFromID(selectedEquipmentID);
    } catch (const std::exception& e) {
        modCLShare::reportCaught(QStringLiteral("jAdminResEquipmentList.initializeUI"), &e);
    }
    m_filling = false;
    setUIForSelectedItem(jItemDescList1->getSelectedItem());
}

void jAdminResEquipmentList::fillListWithEquipment()
{
    const auto store = modEquipmentDesk::resources();
    const auto items = store ? store->getAllEquipment() : std::nullopt;
    if (!items || items->isEmpty())
        return;
    clsItemDescList list;
    for (const auto& item : *items)
        list.addItem(item->name, item, item->id);
    jItemDescList1->setItemDescList(&list);
}

void jAdminResEquipmentList::setUIForSelectedItem(const ItemDescPtr& item)
{
    if (!item) {
        lblDescription->clear();
        lblLocationName->clear();
        fraDescription->setTitle(QString());
        return;
    }
    if (const auto* equipment = dynamic_cast<const clsAdminResEquipment*>(item->getItem().get())) {
        lblDescription->setText(equipment->description);
        lblLocationName->setText(modEquipmentDesk::locationText(equipment->locationID));
    }
    fraDescription->setTitle(item->getName());
}

void jAdminResEquipmentList::addItem(ItemDescPtr& item, bool& accepted)
{
    accepted = runDialog(item, false, QStringLiteral("jAdminResEquipmentList.addItem"));
}

void jAdminResEquipmentList::editItem(ItemDescPtr& item, bool& accepted)
{
    accepted = runDialog(item, true, QStringLiteral("jAdminResEquipmentList.editItem"));
}

bool jAdminResEquipmentList::runDialog(ItemDescPtr& item, bool edit, const QString& location)
{
    try {
        const auto* stored = item ? dynamic_cast<const clsAdminResEquipment*>(item->getItem().get()) : nullptr;
        if (!item || (edit && !stored))
            return false;
        auto equipment = stored ? std::make_shared<clsAdminResEquipment>(*stored) : std::make_shared<clsAdminResEquipment>();
        if (!modDialogs::showAddEquipmentDialog(*equipment, edit, QString(), this))
            return false;
        item->setID(equipment->id);
        item->setName(equipment->name);
        item->setItem(equipment);
        m_setupChanged = true;
        return true;
    } catch (const std::exception& e) {
        modCLShare::reportCaught(location, &e);
        return false;
    }
}

void jAdminResEquipmentList::deleteItem(ItemDescPtr& item, bool& accepted)
{
    try {
        const auto store = modEquipmentDesk::resources();
        if (!item || !store || !modMessages::confirmDeleteEquipment(item->getName()))
            return;
        if (!store->deleteEquipment(item->getID())) {
            modEquipmentDesk::showStoreError(store.get());
            return;
        }
        accepted = true;
        m_setupChanged = true;
    } catch (const std::exception& e) {
        modCLShare::reportCaught(QStringLiteral("jAdminResEquipmentList.deleteItem"), &e);
    }
}
