/*
 * Shows the company's equipment as an editable list together with a frame for the selected item's
 * details. initializeUI reads the store and hands the entries to the inherited panel; each entry
 * carries its equipment object, which setUIForSelectedItem casts back to fill the frame. Adding
 * and editing go through runDialog, while deleting calls the store directly, and all three report
 * the outcome through the succeeded flag. markChanged is called only after the change has gone
 * through.
 */
#include "windows/equipment/jAdminResEquipmentList.h"

#include "core/collections/clsItemDescList.h"
#include "windows/desk/modDeskTexts.h"
#include "windows/equipment/modEquipmentDesk.h"
#include "windows/launcher/modWindowDialogs.h"
#include "texts/modCaptionsCommon.h"
#include "texts/modCLShare.h"
#include "texts/modL10.h"
#include "texts/modMessages.h"
#include "widgets/controls/jElidedGroupBox.h"
#include "widgets/controls/jElidedLabel.h"
#include "widgets/controls/jWrappedLabel.h"
#include "widgets/controls/modTwips.h"
#include "widgets/lists/jItemDescList.h"
#include "visitor/company/modCompanyRights.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <algorithm>
#include <QVBoxLayout>

jAdminResEquipmentList::jAdminResEquipmentList(QWidget* parent) : jListEditorPanel(parent)
{
    setObjectName(QStringLiteral("jAdminResEquipmentList"));
    // Captioned with the item's name, whole or cut to the frame.
    fraDescription = new jElidedGroupBox(this);
    fraDescription->setObjectName(QStringLiteral("fraDescription"));
    auto* lblDescriptionLabel = new QLabel(QStringLiteral("Description:"), fraDescription);
    lblDescriptionLabel->setObjectName(QStringLiteral("lblDescriptionLabel"));
    // The description wraps, a word longer than a line too.
    lblDescription = new jWrappedLabel(fraDescription);
    lblDescription->setObjectName(QStringLiteral("lblDescription"));
    auto* lblLocation = new QLabel(QStringLiteral("Location:"), fraDescription);
    lblLocation->setObjectName(QStringLiteral("lblLocation"));
    // A location's name on one line, cut to the frame's width.
    lblLocationName = new jElidedLabel(fraDescription);
    lblLocationName->setObjectName(QStringLiteral("lblLocationName"));
    // Each value takes a third of the frame's height; its text stands at
    // the top, under its caption, not in the middle of that room.
    lblDescription->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lblLocationName->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // The item's own words, shown as stored.
    modL10::setDoNotTranslate(lblDescription);
    modL10::setDoNotTranslate(lblLocationName);
    modL10::setDoNotTranslate(fraDescription);
    auto* details = new QVBoxLayout(fraDescription);
    details->addWidget(lblDescriptionLabel);
    details->addWidget(lblDescription, 1);
    details->addWidget(lblLocation);
    details->addWidget(lblLocationName, 1);
    // The list and the details share the page, inside the page's margins.
    m_layout->unsetContentsMargins();
    m_layout->setStretchFactor(jItemDescList1, 1);
    m_layout->addWidget(fraDescription, 1);
    // Comes after the marks above, so that the item's own words are not taken for captions, and
    // before fitListButtons, which measures the captions in the shown language.
    modL10::localizeForm(this);
    fitListButtons();
}

// Lays the three buttons out from the left and sizes their frame to match. With a gap of 6 and
// widths of 80, 100 and 70 they start at 0, 86 and 192; x ends at 268, and taking off the last gap
// gives a frame 262 wide. A button is never made narrower than it is, so calling this again does
// not shrink the row.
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

// Size hints can differ from those in the constructor once the font and style of the shown window
// apply, so the buttons are measured again before the base class handles the event.
void jAdminResEquipmentList::showEvent(QShowEvent* event)
{
    fitListButtons();
    jListEditorPanel::showEvent(event);
}

// Without a store, or when the equipment cannot be read, the panel is filled with an empty list.
// The equipment object goes into the entry along with its name and ID, because the details and the
// edit dialog take their data from it.
void jAdminResEquipmentList::initializeUI(int32_t selectedEquipmentID)
{
    try {
        const auto store = modEquipmentDesk::resources();
        const auto items = store ? store->getAllEquipment() : std::nullopt;
        clsItemDescList list;
        for (const auto& item : items.value_or(QList<AdminResEquipmentPtr>()))
            list.addItem(item->name, item, item->id);
        fillPanel({modCaptionsCommon::getCaptionEquipment(), modCaptionsCommon::getCaptionAddEquipment(),
                   modCaptionsCommon::getCaptionEditEquipment(), modCaptionsCommon::getCaptionDeleteEquipment()},
                  &list, selectedEquipmentID);
    } catch (const std::exception& e) {
        modCLShare::reportCaught(QStringLiteral("jAdminResEquipmentList.initializeUI"), &e);
    }
}

// Without a selection everything is cleared, the tooltip too, so nothing of the last item remains.
// The tooltip repeats the location because the label may cut a long name.
void jAdminResEquipmentList::setUIForSelectedItem(const ItemDescPtr& item)
{
    if (!item) {
        lblDescription->clear();
        lblLocationName->clear();
        lblLocationName->setToolTip(QString());
        fraDescription->setTitle(QString());
        return;
    }
    if (const auto* equipment = dynamic_cast<const clsAdminResEquipment*>(item->getItem().get())) {
        lblDescription->setText(equipment->description);
        const QString location = modEquipmentDesk::locationText(equipment->locationID);
        lblLocationName->setText(location);
        lblLocationName->setToolTip(location);
    }
    fraDescription->setTitle(item->getName());
}

void jAdminResEquipmentList::jItemDesc1_addItem(ItemDescPtr& item, bool& succeeded)
{
    succeeded = runDialog(item, false, QStringLiteral("jAdminResEquipmentList.addItem"));
}

void jAdminResEquipmentList::jItemDesc1_editItem(ItemDescPtr& item, bool& succeeded)
{
    succeeded = runDialog(item, true, QStringLiteral("jAdminResEquipmentList.editItem"));
}

// The dialog works on a copy of the entry's equipment, so cancelling leaves the entry as it was.
// When adding, the entry may hold no equipment yet and a default one is used; when editing, an
// entry without equipment is refused. The location names the calling method in an error report.
bool jAdminResEquipmentList::runDialog(ItemDescPtr& item, bool edit, const QString& location)
{
    try {
        const auto* stored = item ? dynamic_cast<const clsAdminResEquipment*>(item->getItem().get()) : nullptr;
        if (!item || (edit && !stored))
            return false;
        auto equipment = stored ? std::make_shared<clsAdminResEquipment>(*stored) : std::make_shared<clsAdminResEquipment>();
        if (!modDialogs::showAddEquipmentDialog(*equipment, edit, QString(), this))
            return false;
        // The ID is taken over as well, since jItemDesc1_deleteItem later passes the entry's ID to
        // the store.
        item->setID(equipment->id);
        item->setName(equipment->name);
        item->setItem(equipment);
        markChanged();
        return true;
    } catch (const std::exception& e) {
        modCLShare::reportCaught(location, &e);
        return false;
    }
}

// succeeded is set only at the end, so each early return and each exception leaves it as the
// caller passed it. The right is checked before the confirmation, so a user without it is not
// asked a question that leads nowhere.
void jAdminResEquipmentList::jItemDesc1_deleteItem(ItemDescPtr& item, bool& succeeded)
{
    try {
        const auto store = modEquipmentDesk::resources();
        if (!item || !store)
            return;
        // As the equipment dialog stores an item, and the desk's equipment
        // list deletes one, only for a user who tracks equipment.
        if (!modCompanyRights::isAllowed(modCompanyRights::Right::TrackEquipment)) {
            modDeskTexts::showNotPermitted();
            return;
        }
        if (!modMessages::confirmDeleteEquipment(item->getName()))
            return;
        if (!store->deleteEquipment(item->getID())) {
            modEquipmentDesk::showStoreError(store.get());
            return;
        }
        succeeded = true;
        markChanged();
    } catch (const std::exception& e) {
        modCLShare::reportCaught(QStringLiteral("jAdminResEquipmentList.deleteItem"), &e);
    }
}
