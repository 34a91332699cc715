/*
 * Lists the cardholder groups and shows, for the selected one, either its badge preview or an
 * error note. Groups go from the resource store into a clsItemDescList and through fillPanel()
 * into the list; an entry carries only name and ID, so the badge document is loaded at each
 * selection. The add, edit and delete handlers let a dialog or the store make the change, then set
 * succeeded and call markChanged(). On a cancel or refusal they return with succeeded untouched.
 */
#include "windows/admin/jAdminResCardSourceList.h"

#include "core/collections/clsItemDescList.h"
#include "windows/admin/modAdminWindows.h"
#include "visitor/groups/clsCardholderGroupBinding.h"
#include "windows/launcher/modWindowDialogs.h"
#include "images/controls/jDocumentSnapshot.h"
#include "texts/modCaptionsCommon.h"
#include "texts/modL10.h"
#include "texts/modMessages.h"
#include "visitor/rules/clsAdminDBIRes.h"
#include "widgets/lists/jItemDescList.h"

#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QTreeWidget>
#include <QVBoxLayout>

jAdminResCardSourceList::jAdminResCardSourceList(QWidget* parent) : jListEditorPanel(parent)
{
    setObjectName(QStringLiteral("jAdminResCardSourceList"));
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
    // Both frames share the right side, so one is hidden whenever the other is shown. The preview
    // is the starting state.
    fraErrorMesage->hide();
    m_layout->addLayout(right, 1);
}

void jAdminResCardSourceList::initializeUI(int32_t cardSourceID)
{
    const auto store = modAdminWindows::resourceStore();
    // No store and no result both end as an empty optional, which value_or() turns into an empty
    // list. fillPanel() therefore still gets a list, with no groups in it.
    const auto groups = store ? store->getAllCardSources() : std::nullopt;
    clsItemDescList list;
    for (const auto& group : groups.value_or(QList<clsAdminDBIRes::NamedID>()))
        list.addItem(group.name, nullptr, group.id);
    fillPanel({modL10::tr(QStringLiteral("Cardholder Groups")), modCaptionsCommon::getCaptionAddCardholderGroup(),
               modL10::tr(QStringLiteral("Edit Cardholder Group")), modL10::tr(QStringLiteral("Delete Cardholder Group"))},
              &list, cardSourceID);
}

void jAdminResCardSourceList::setUIForSelectedItem(const ItemDescPtr& item)
{
    const auto document = item ? clsCardholderGroupBinding::loadBadgeDocument(item->getID()) : nullptr;
    // Three cases: a group without a loadable document shows the note, a group with one shows its
    // badge, and no selection shows an empty preview, since that is no error.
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
    // The question is put to the user only if the list is empty.
    return jItemDescList1->containsItems() || modMessages::confirmContinueWithoutCardholderGroups();
}

void jAdminResCardSourceList::jItemDesc1_addItem(ItemDescPtr& item, bool& succeeded)
{
    if (!item)
        return;
    // ID 0 asks for a new group. A positive result is the new group's ID; zero or less means
    // nothing was added.
    const int32_t added = modDialogs::showCardSourceDialog(0, window());
    if (added <= 0)
        return;
    // The dialog returns only the ID, so the name is read back. If that load fails the entry is
    // still accepted, with an empty name.
    const auto group = clsCardholderGroupBinding::load(added);
    item->setID(added);
    item->setName(group ? group->getName() : QString());
    succeeded = true;
    markChanged();
}

void jAdminResCardSourceList::jItemDesc1_editItem(ItemDescPtr& item, bool& succeeded)
{
    // An ID of 0 must not get through, as it would open the dialog for a new group instead of this
    // one.
    if (!item || item->getID() <= 0)
        return;
    if (modDialogs::showCardSourceDialog(item->getID(), window()) <= 0)
        return;
    // If the group can't be loaded again, the entry keeps its old name and the edit still counts.
    if (const auto group = clsCardholderGroupBinding::load(item->getID()))
        item->setName(group->getName());
    succeeded = true;
    markChanged();
}

void jAdminResCardSourceList::jItemDesc1_deleteItem(ItemDescPtr& item, bool& succeeded)
{
    // A user who may not change the company setup is told so before being
    // asked to confirm a delete that could not be done.
    if (!item || !modAdminWindows::mayChangeCompanySetup()
        || !modCaptionsCommon::confirmDeleteCardholderGroup(item->getName()))
        return;
    // The group's row, its permissions and the scopes of its access rules
    // and alerts (with the rules and alerts left without any) go together.
    const int32_t id = item->getID();
    // succeeded is set only after the store has removed the group, so a refused delete is not
    // reported to the list as done.
    if (!modAdminWindows::removeFromStore([id](clsAdminDBIRes& store) { return store.deleteCardSource(id); }, QString()))
        return;
    succeeded = true;
    markChanged();
}
