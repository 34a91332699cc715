/*
 * Shows the user groups in a list, with the selected group's description and roles beside it, and
 * lets the user add, edit and delete groups. The list widget reports selections and button presses
 * by signals; the handlers here ask the user, work on the account store and answer through the
 * succeeded flag. Selections end in setUIForSelectedItem, which shows either the two frames or one
 * message in their place. m_eventQueue holds back selection signals while initializeUI fills the
 * list, and m_setupChanged records that a group was stored or deleted.
 */
#include "windows/accounts/jAdminAccFGList.h"

#include "core/collections/clsEventLock.h"
#include "core/collections/clsEventQueue.h"
#include "core/collections/clsItemDescList.h"
#include "core/helpers/clsMousePointer.h"
#include "shell/startup/modProductBuildCommon.h"
#include "texts/modCaptionsCommon.h"
#include "texts/modL10.h"
#include "texts/modMessages.h"
#include "visitor/accounts/clsAdminDBIAcc.h"
#include "windows/accounts/modVisitorWindows.h"
#include "windows/launcher/modWindowDialogs.h"
#include "widgets/lists/jItemDescList.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

// Makes the text area that fills a frame. The label wraps, so its height depends on its width,
// which is why setUIForSelectedItem has to measure the window again for a new text.
QLabel* frameLabel(QGroupBox* frame, const char* name)
{
    auto* label = new QLabel(frame);
    label->setObjectName(QString::fromLatin1(name));
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Group data, never translated.
    modL10::setDoNotTranslate(label);
    auto* layout = new QVBoxLayout(frame);
    layout->addWidget(label, 1);
    return label;
}

// Null for an empty item and also for an item that carries something other than a group, so
// callers test the result before using it.
AdminAccFunctionalGroupPtr groupOf(const ItemDescPtr& item)
{
    return item ? std::dynamic_pointer_cast<clsAdminAccFunctionalGroup>(item->getItem()) : nullptr;
}

} // namespace

jAdminAccFGList::jAdminAccFGList(QWidget* parent) : QWidget(parent), m_eventQueue(std::make_shared<clsEventQueue>())
{
    setObjectName(QStringLiteral("jAdminAccFGList"));
    jItemDescList1 = new jItemDescList(this);
    jItemDescList1->setObjectName(QStringLiteral("jItemDescList1"));
    modL10::setDoNotTranslate(jItemDescList1->lsvItemDescs);
    fraDescription = new QGroupBox(QStringLiteral("Description"), this);
    fraDescription->setObjectName(QStringLiteral("fraDescription"));
    lblDescription = frameLabel(fraDescription, "lblDescription");
    fraRoles = new QGroupBox(QStringLiteral("Roles"), this);
    fraRoles->setObjectName(QStringLiteral("fraRoles"));
    lblRoles = frameLabel(fraRoles, "lblRoles");
    lblMessage = new QLabel(this);
    lblMessage->setObjectName(QStringLiteral("lblMessage"));
    lblMessage->setWordWrap(true);
    lblMessage->setAlignment(Qt::AlignCenter);
    modL10::setDoNotTranslate(lblMessage);

    auto* layout = new QGridLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(jItemDescList1, 0, 0, 2, 1);
    layout->addWidget(fraDescription, 0, 1);
    layout->addWidget(fraRoles, 1, 1);
    // Lies over the same two rows as the frames. setMessage shows either the label or the frames,
    // so they do not cover each other.
    layout->addWidget(lblMessage, 0, 1, 2, 1);
    layout->setColumnStretch(1, 1);
    // The design's smallest size (6810 x 3420 twips).
    setMinimumSize(454, 228);

    // Ignored while initializeUI holds the lock: filling the list may select items on the way, and
    // the details are to be set once, for the final selection.
    connect(jItemDescList1, &jItemDescList::selectItem, this, [this](ItemDescPtr& item) {
        if (!m_eventQueue->areEventsLocked())
            setUIForSelectedItem(item);
    });
    // Not subject to the lock: with an empty list there is no selection to wait for, only the
    // message to show.
    connect(jItemDescList1, &jItemDescList::emptyList, this, [this] { setUIForSelectedItem(nullptr); });
    connect(jItemDescList1, &jItemDescList::addItem, this,
            [this](ItemDescPtr& item, bool& succeeded) { jItemDescList1_addItem(item, succeeded); });
    connect(jItemDescList1, &jItemDescList::editItem, this,
            [this](ItemDescPtr& item, bool& succeeded) { jItemDescList1_editItem(item, succeeded); });
    connect(jItemDescList1, &jItemDescList::deleteItem, this,
            [this](ItemDescPtr& item, bool& succeeded) { jItemDescList1_deleteItem(item, succeeded); });
    // Starts with a message instead of two empty frames, before initializeUI has run.
    setUIForSelectedItem(nullptr);
}

jAdminAccFGList::~jAdminAccFGList() = default;

void jAdminAccFGList::initializeUI(int32_t groupID)
{
    clsMousePointer pointer;
    pointer.showWaitingState();
    {
        // The lock lasts to the end of this inner block, which covers filling and selecting. Its
        // destructor releases it on leaving, and selections by the user are followed from then on.
        clsEventLock lock(m_eventQueue);
        jItemDescList1->setColumnHeaderText(modCaptionsCommon::getCaptionUserGroups());
        jItemDescList1->setAddTooltip(modCaptionsCommon::getCaptionAddUserGroup());
        jItemDescList1->setEditTooltip(modCaptionsCommon::getCaptionEditUserGroup());
        jItemDescList1->setDeleteTooltip(modCaptionsCommon::getCaptionDeleteUserGroup());
        const auto acc = modVisitorWindows::accountStore();
        const auto groups = acc ? acc->getAllFunctionalGroups(true) : std::nullopt;
        clsItemDescList list;
        for (const AdminAccFunctionalGroupPtr& group : groups.value_or(QList<AdminAccFunctionalGroupPtr>()))
            list.addItem(group->getName(), group, group->getID());
        if (list.getNumberOfItemDescs() > 0)
            jItemDescList1->setItemDescList(&list);
        // Selects after the items are in. The selection signal is ignored under the lock, so the
        // next line brings the details up to date by a direct call.
        jItemDescList1->setSelectedFromID(groupID);
        setUIForSelectedItem(jItemDescList1->getSelectedItem());
    }
    pointer.restorePreviousState();
}

bool jAdminAccFGList::isInputValid()
{
    // The question is asked only when the list is empty; with at least one group the answer is
    // true at once.
    return jItemDescList1->containsItems() || modMessages::confirmContinueWithoutFunctionalGroups();
}

void jAdminAccFGList::setUIForSelectedItem(const ItemDescPtr& item)
{
    // No selection has two causes with different messages: there are groups but none is chosen, or
    // there are none at all.
    if (!item) {
        setMessage(jItemDescList1->containsItems() ? modMessages::getMessageSelectFunctionalGroupForDescription()
                                                   : modMessages::getMessageNoFunctionalGroups());
        return;
    }
    const AdminAccFunctionalGroupPtr group = groupOf(item);
    // An item without a group empties both texts, so those of the group shown before do not
    // remain.
    lblDescription->setText(group ? group->getDescription() : QString());
    lblRoles->setText(group ? group->getRoles().getSummary(modProductBuildCommon::isVisitorBuild()) : QString());
    // An empty text brings the frames back. This must come before the measuring below, as hidden
    // widgets take no part in a layout's height.
    setMessage(QString());
    // The window was sized for the message; a group's roles, wrapped at the
    // frame's width, can need more height (a long list in a language with
    // long words): the window grows to show them whole, keeping its width.
    QWidget* shown = window();
    // Only a window already on screen is resized here. The layout must also depend on width, since
    // otherwise it has no height to give for one.
    if (shown && shown->isVisible() && shown->layout() && shown->layout()->hasHeightForWidth()) {
        // The layouts still hold the heights they reckoned for the texts of
        // the group shown before (a short list after another group): they
        // reckon again from the texts now shown, from the frame up.
        for (QWidget* w = fraRoles; w; w = w == shown ? nullptr : w->parentWidget()) {
            // The walk goes from the roles frame through its parents up to the window and stops
            // there. Each layout drops its stored sizes, and updateGeometry tells the parent's
            // layout that this widget's needs have changed; the window itself has no layout above
            // it to tell.
            if (w->layout())
                w->layout()->invalidate();
            if (w != shown)
                w->updateGeometry();
        }
        const int needed = shown->layout()->totalHeightForWidth(shown->width());
        // Grows only: a window 700 wide and 480 high that needs 520 becomes 700 by 520, while one
        // 600 high stays as it is. Choosing a shorter group later does not shrink it.
        if (needed > shown->height())
            shown->resize(shown->width(), needed);
    }
}

// The one place that switches between message and details: an empty text means details, any other
// text hides both frames.
void jAdminAccFGList::setMessage(const QString& text)
{
    lblMessage->setText(text);
    lblMessage->setVisible(!text.isEmpty());
    fraDescription->setVisible(text.isEmpty());
    fraRoles->setVisible(text.isEmpty());
}

// Group ID 0 stands for a new group. On refusal or cancel, succeeded is left as the list passed it
// in, here and in the two handlers below.
void jAdminAccFGList::jItemDescList1_addItem(ItemDescPtr& item, bool& succeeded)
{
    if (!item || !modVisitorWindows::mayManageAccounts())
        return;
    if (runGroupSetup(0, *item))
        succeeded = true;
}

void jAdminAccFGList::jItemDescList1_editItem(ItemDescPtr& item, bool& succeeded)
{
    const auto acc = modVisitorWindows::accountStore();
    if (!item || !acc || !modVisitorWindows::mayManageAccounts())
        return;
    // Read again: another desk may have changed or deleted it.
    const AdminAccFunctionalGroupPtr stored = acc->getFunctionalGroupFromID(item->getID());
    if (!stored)
        return;
    // Tested on the group just read and not on the list's copy, so the answer follows what the
    // store holds now.
    if (stored->getIsBuiltIn()) {
        modMessages::showCannotModifyBuiltInFunctionalGroupMessage(stored->getName());
        return;
    }
    if (runGroupSetup(stored->getID(), *item))
        succeeded = true;
}

// Shared by adding and editing. The item is changed only after the dialog has succeeded, so a
// cancelled dialog leaves the list entry as it was.
bool jAdminAccFGList::runGroupSetup(int32_t groupID, clsItemDesc& item)
{
    // The group dialog stores the group; the list shows what it stored.
    auto group = std::make_shared<clsAdminAccFunctionalGroup>();
    if (!modDialogs::showFunctionalGroupDialog(groupID, *group, window()))
        return false;
    // The ID is taken over as well, because an item just added does not have its group's ID yet.
    // The item also keeps the group object, from which the description and roles are shown.
    item.setID(group->getID());
    item.setName(group->getName());
    item.setItem(group);
    m_setupChanged = true;
    return true;
}

void jAdminAccFGList::jItemDescList1_deleteItem(ItemDescPtr& item, bool& succeeded)
{
    const auto acc = modVisitorWindows::accountStore();
    if (!item || !acc || !modVisitorWindows::mayManageAccounts())
        return;
    // Built-in groups are turned away before the question, so the user is not asked to confirm a
    // deletion that is then refused.
    if (const AdminAccFunctionalGroupPtr group = groupOf(item); group && group->getIsBuiltIn()) {
        modMessages::showCannotRemoveBuiltInFunctionalGroupMessage(group->getName());
        return;
    }
    if (!modMessages::confirmDeleteFunctionalGroup(item->getName()))
        return;
    // The store deletes first and the list follows through succeeded. If the store refuses, its
    // reason is shown and the entry stays.
    if (!acc->deleteFunctionalGroup(item->getID())) {
        modVisitorWindows::showError(acc->lastError());
        return;
    }
    succeeded = true;
    m_setupChanged = true;
}
