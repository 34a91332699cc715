/*
 * Runs the cardholder group panel of the company setup: a list on the left, and on the right
 * either a preview of the selected group's badge document or a hint to repair the group. The list
 * control raises events; the handlers open frmCardholderGroup or call the store and answer through
 * the item and the succeeded flag. List entries hold just a name and an ID, so a selected group is
 * loaded again by its ID. The shared event queue keeps selection events quiet while the list is
 * filled.
 */
#include "desk/admin/jAdminResCardSourceList.h"

#include "core/collections/clsEventLock.h"
#include "core/collections/clsEventQueue.h"
#include "core/collections/clsItemDescList.h"
#include "core/helpers/clsMousePointer.h"
#include "desk/admin/modAdminWindows.h"
#include "desk/clsCardholderGroupBinding.h"
#include "desk/frmCardholderGroup.h"
#include "images/controls/jDocumentSnapshot.h"
#include "texts/modCaptionsCommon.h"
#include "texts/modL10.h"
#include "texts/modMessages.h"
#include "visitor/rules/clsAdminDBIRes.h"
#include "widgets/lists/jItemDescList.h"

#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QTreeWidget>
#include <QVBoxLayout>

jAdminResCardSourceList::jAdminResCardSourceList(QWidget* parent)
    : QWidget(parent), m_eventQueue(std::make_shared<clsEventQueue>())
{
    setObjectName(QStringLiteral("jAdminResCardSourceList"));
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    jItemDescList1 = new jItemDescList(this);
    jItemDescList1->setObjectName(QStringLiteral("jItemDescList1"));
    modL10::setDoNotTranslate(jItemDescList1->lsvItemDescs);
    layout->addWidget(jItemDescList1);
    auto* right = new QVBoxLayout;
    fraPreview = new QGroupBox(QStringLiteral("Preview"), this);
    fraPreview->setObjectName(QStringLiteral("fraPreview"));
    auto* previewLayout = new QVBoxLayout(fraPreview);
    jDocumentSnapshot1 = new jDocumentSnapshot(fraPreview);
    jDocumentSnapshot1->setObjectName(QStringLiteral("jDocumentSnapshot1"));
    previewLayout->addWidget(jDocumentSnapshot1, 1);
    right->addWidget(fraPreview, 1);
    fraErrorMesage = new QFrame(this);
    fraErrorMesage->setObjectName(QStringLiteral("fraErrorMesage"));
    auto* errorLayout = new QVBoxLayout(fraErrorMesage);
    lblErrorMsg = new QLabel(QStringLiteral("Click on edit button and rectify the problem with the cardholder group."),
                             fraErrorMesage);
    lblErrorMsg->setObjectName(QStringLiteral("lblErrorMsg"));
    lblErrorMsg->setWordWrap(true);
    lblErrorMsg->setAlignment(Qt::AlignCenter);
    errorLayout->addWidget(lblErrorMsg, 1);
    right->addWidget(fraErrorMesage, 1);
    fraErrorMesage->hide();
    layout->addLayout(right, 1);
    // The design's smallest size (3000 x 2000 twips).
    setMinimumSize(200, 133);

    // A selection event without an item is ignored here, because an empty list reports itself
    // through emptyList. Events that arrive while initializeUI holds the lock are dropped too, as
    // it updates the right side itself at the end.
    connect(jItemDescList1, &jItemDescList::selectItem, this, [this](ItemDescPtr& item) {
        if (item && !m_eventQueue->areEventsLocked())
            setUIForSelectedItem(item);
    });
    connect(jItemDescList1, &jItemDescList::emptyList, this, [this] { setUIForSelectedItem(nullptr); });
    connect(jItemDescList1, &jItemDescList::addItem, this, &jAdminResCardSourceList::jItemDesc1_addItem);
    connect(jItemDescList1, &jItemDescList::editItem, this, &jAdminResCardSourceList::jItemDesc1_editItem);
    connect(jItemDescList1, &jItemDescList::deleteItem, this, &jAdminResCardSourceList::jItemDesc1_deleteItem);
}

void jAdminResCardSourceList::initializeUI(int32_t cardSourceID)
{
    clsMousePointer pointer;
    pointer.showWaitingState();
    {
        // The lock covers filling and selecting, so passing selections do not load a group's
        // document each time. The one call to setUIForSelectedItem below then shows the final
        // selection.
        clsEventLock lock(m_eventQueue);
        jItemDescList1->setColumnHeaderText(modL10::tr(QStringLiteral("Cardholder Groups")));
        jItemDescList1->setAddTooltip(modCaptionsCommon::getCaptionAddCardholderGroup());
        jItemDescList1->setEditTooltip(modL10::tr(QStringLiteral("Edit Cardholder Group")));
        jItemDescList1->setDeleteTooltip(modL10::tr(QStringLiteral("Delete Cardholder Group")));
        fillList();
        jItemDescList1->setSelectedFromID(cardSourceID);
        setUIForSelectedItem(jItemDescList1->getSelectedItem());
    }
    pointer.restorePreviousState();
}

void jAdminResCardSourceList::fillList()
{
    const auto store = modAdminWindows::resourceStore();
    const auto groups = store ? store->getAllCardSources() : std::nullopt;
    // No open store, a failed read and a company without groups end alike: the list control is
    // left as it is and no message appears.
    if (!groups || groups->isEmpty())
        return;
    clsItemDescList list;
    for (const auto& group : *groups)
        list.addItem(group.name, nullptr, group.id);
    jItemDescList1->setItemDescList(&list);
}

void jAdminResCardSourceList::setUIForSelectedItem(const ItemDescPtr& item)
{
    // A group that cannot be loaded and a group without a document lead to the same hint. No item
    // at all is a different case and shows an empty preview, so the hint appears only when there
    // is a row to edit.
    const auto group = item ? clsCardholderGroupBinding::load(item->getID()) : nullptr;
    const auto document = group ? group->getDocument() : nullptr;
    if (item && !document) {
        jDocumentSnapshot1->clearSnapshot();
        fraPreview->hide();
        lblErrorMsg->setText(modCaptionsCommon::getMessageEditInvalidCardholderGroup());
        fraErrorMesage->show();
        return;
    }
    fraErrorMesage->hide();
    fraPreview->show();
    if (document)
        jDocumentSnapshot1->setSnapshotFromDocument(document);
    else
        jDocumentSnapshot1->clearSnapshot();
}

bool jAdminResCardSourceList::isInputValid()
{
    return jItemDescList1->containsItems() || modMessages::confirmContinueWithoutCardholderGroups();
}

void jAdminResCardSourceList::markChanged()
{
    m_setupChanged = true;
    emit setupChanged();
}

void jAdminResCardSourceList::jItemDesc1_addItem(ItemDescPtr& item, bool& succeeded)
{
    if (!item)
        return;
    // Group ID 0 opens the dialog for a new group. The dialog stores the group itself on OK, so
    // this handler just takes over the resulting ID.
    frmCardholderGroup dialog(0, window());
    if (dialog.exec() != QDialog::Accepted || dialog.getGroupID() <= 0)
        return;
    // The name is read back from the company and not from the dialog. If the group cannot be
    // loaded, the row gets an empty name but still counts as added.
    const auto group = clsCardholderGroupBinding::load(dialog.getGroupID());
    item->setID(dialog.getGroupID());
    item->setName(group ? group->getName() : QString());
    succeeded = true;
    markChanged();
}

void jAdminResCardSourceList::jItemDesc1_editItem(ItemDescPtr& item, bool& succeeded)
{
    if (!item || item->getID() <= 0)
        return;
    frmCardholderGroup dialog(item->getID(), window());
    if (dialog.exec() != QDialog::Accepted)
        return;
    // The dialog has already stored the edit, so a failed reload keeps the old name in the row and
    // still reports success.
    if (const auto group = clsCardholderGroupBinding::load(item->getID()))
        item->setName(group->getName());
    succeeded = true;
    markChanged();
}

void jAdminResCardSourceList::jItemDesc1_deleteItem(ItemDescPtr& item, bool& succeeded)
{
    if (!item || !modCaptionsCommon::confirmDeleteCardholderGroup(item->getName()))
        return;
    // Asked after the user confirmed and before the store is touched. A refusal returns without
    // setting succeeded, as do the store errors below.
    if (!modAdminWindows::mayChangeCompanySetup())
        return;
    const auto store = modAdminWindows::resourceStore();
    if (!store) {
        modAdminWindows::showStoreError(QString(), modL10::tr(QStringLiteral("No company file is open.")));
        return;
    }
    // The group's row, its permissions and the scopes of its access rules
    // and alerts (with the rules and alerts left without any) go together.
    if (!store->deleteCardSource(item->getID())) {
        modAdminWindows::showStoreError(store->lastError(), QString());
        return;
    }
    succeeded = true;
    markChanged();
}
