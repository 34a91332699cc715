/*
 * Lists the alerts of a group or of one cardholder, with a summary that changes its shape with the
 * notification type. initializeUI stores the scope and fills the list; the fill loads the records
 * into m_alerts and gives the entries to the base panel. Selecting an entry leads to
 * setUIForSelectedItem, which finds the alert through m_alerts and shows either the mail or the
 * clearance block. The add, edit and delete handlers check the input and the user's role, work
 * through m_alerts and mark the panel changed on success.
 */
#include "windows/rules/jAdminResAlertList.h"

#include "core/collections/clsEventQueue.h"
#include "windows/rules/clsScopedItems.h"
#include "windows/launcher/modWindowDialogs.h"
#include "visitor/rules/clsAdminResAccessRule.h"
#include "visitor/rules/clsAdminResAlert.h"
#include "windows/rules/modRuleWindows.h"
#include "texts/modCaptionsCommon.h"
#include "texts/modL10.h"
#include "texts/modMessages.h"
#include "widgets/lists/jItemDescList.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {

// Turns a stored action code into its caption. The position in the array is the code, so 4 gives
// "Check In" and 7 "Check Out Equipment", while -1 or 8 gives an empty text. Reordering the names
// would mislabel stored alerts, and a new name also needs the bound of 8 raised.
QString actionName(int32_t code)
{
    static const char* const names[] = {"Add Record", "Delete Record",      "Modify Record",      "Print Record",
                                        "Check In",   "Check Out",          "Check In Equipment", "Check Out Equipment"};
    return code >= 0 && code < 8 ? modL10::getLocalizedString(QString::fromLatin1(names[code])) : QString();
}

QString loc(const char* text)
{
    return modL10::getLocalizedString(QString::fromLatin1(text));
}

} // namespace

// Builds the summary from top to bottom and ends in the state for no selection. The designed
// minimum follows from 15 twips to the pixel: 3000 / 15 = 200 and 3135 / 15 = 209.
jAdminResAlertList::jAdminResAlertList(QWidget* parent) : jListEditorPanel(parent, "fraAlerts")
{
    setObjectName(QStringLiteral("jAdminResAlertList1"));
    fraAlerts = m_frame;
    fraAlertInfo = new QGroupBox(fraAlerts);
    fraAlertInfo->setObjectName(QStringLiteral("fraAlertInfo"));
    modL10::setDoNotTranslate(fraAlertInfo);
    // Makes a label that is excluded from translation, for alert data and for texts that the code
    // localizes itself.
    const auto value = [this](QWidget* parent, const char* name) {
        auto* l = new QLabel(parent);
        l->setObjectName(QString::fromLatin1(name));
        modL10::setDoNotTranslate(l);
        return l;
    };
    auto* info = new QVBoxLayout(fraAlertInfo);
    auto* top = new QFormLayout;
    auto* lblNotification = new QLabel(QStringLiteral("Notification Type:"), fraAlertInfo);
    lblNotification->setObjectName(QStringLiteral("lblNotificationType"));
    lblType = value(fraAlertInfo, "lblType");
    top->addRow(lblNotification, lblType);
    // This caption and lblTitle are made like values because their wording depends on the
    // notification type. setUIForSelectedItem sets them from modCaptionsCommon, and a translation
    // of the form must not touch them.
    lblShowBefore = value(fraAlertInfo, "lblShowBefore");
    lblShowBeforeAction = value(fraAlertInfo, "lblShowBeforeAction");
    top->addRow(lblShowBefore, lblShowBeforeAction);
    lblTitle = value(fraAlertInfo, "lblTitle");
    lblTitleValue = value(fraAlertInfo, "lblTitleValue");
    top->addRow(lblTitle, lblTitleValue);
    info->addLayout(top);
    // The address sits in a flat group of its own, as the clearance code does below, so that
    // caption and value can be hidden together.
    fraEmailAddress = new QGroupBox(fraAlertInfo);
    fraEmailAddress->setObjectName(QStringLiteral("fraEmailAddress"));
    fraEmailAddress->setFlat(true);
    auto* mail = new QFormLayout(fraEmailAddress);
    mail->setContentsMargins(0, 0, 0, 0);
    lblEmailAddress = value(fraEmailAddress, "lblEmailAddress");
    mail->addRow(new QLabel(QStringLiteral("To:"), fraEmailAddress), lblEmailAddress);
    info->addWidget(fraEmailAddress);
    fraClearance = new QGroupBox(fraAlertInfo);
    fraClearance->setObjectName(QStringLiteral("fraClearance"));
    fraClearance->setFlat(true);
    auto* clearance = new QFormLayout(fraClearance);
    clearance->setContentsMargins(0, 0, 0, 0);
    lblClearanceRequired = value(fraClearance, "lblClearanceRequired");
    clearance->addRow(new QLabel(QStringLiteral("Clearance Code:"), fraClearance), lblClearanceRequired);
    info->addWidget(fraClearance);
    fraMessage = new QGroupBox(QStringLiteral("Message"), fraAlertInfo);
    fraMessage->setObjectName(QStringLiteral("fraMessage"));
    auto* messageLayout = new QVBoxLayout(fraMessage);
    lblMessage = value(fraMessage, "lblMessage");
    lblMessage->setWordWrap(true);
    lblMessage->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    messageLayout->addWidget(lblMessage, 1);
    info->addWidget(fraMessage, 1);
    m_layout->addSpacing(10);
    m_layout->addWidget(fraAlertInfo, 1);
    // 3000 by 3135 twips at the least.
    setDesignedMinimum(QSize(200, 209));
    followSelection();
    // Puts the panel in its empty state: default captions, with the mail and clearance blocks
    // hidden. All labels and groups must exist by now. The qualified name makes plain that a
    // constructor runs this class's version and not an override in a subclass.
    jAdminResAlertList::setUIForSelectedItem(nullptr);
}

jAdminResAlertList::~jAdminResAlertList() = default;

void jAdminResAlertList::initializeUI(int32_t selectedAlertID, int32_t listType, int32_t cardSourceID,
                                      const QString& cardHolderID, clsZDOSession* session)
{
    // With the events locked, the new scope is dropped as a whole, so the fields never describe
    // another group or cardholder than the one listed.
    if (m_eventQueue->areEventsLocked())
        return;
    m_type = listType;
    m_cardSourceID = cardSourceID;
    m_cardHolderID = cardHolderID;
    m_session = session;
    fillListWithAlerts(selectedAlertID);
}

void jAdminResAlertList::refreshUI()
{
    // The ID must be read before the refill, which replaces the entries; 0 stands for no
    // selection.
    const ItemDescPtr selected = jItemDescList1->getSelectedItem();
    fillListWithAlerts(selected ? selected->getID() : 0);
}

void jAdminResAlertList::fillListWithAlerts(int32_t selectID)
{
    // The list type picks the query, and the reader takes the scope from the fields when it is
    // called. A type that is neither group nor personal leaves the reader empty.
    clsScopedItems<clsAdminResAlert>::Reader read;
    if (m_type == modRuleWindows::GroupStyle)
        read = [this](clsAdminDBIRes& res) { return res.getGroupSpecificAlerts(m_cardSourceID); };
    else if (m_type == modRuleWindows::PersonalStyle)
        read = [this](clsAdminDBIRes& res) { return res.getAllPersonalAlerts(m_cardSourceID, m_cardHolderID); };
    clsItemDescList entries;
    // Loads the records first: the panel's selection is resolved through m_alerts, so the entries
    // must not be shown before their alerts are there.
    m_alerts.reload(entries, read, loc("The alerts could not be read."));
    fillPanel({loc("Alerts"), loc("Add Alert"), loc("Edit Alert"), loc("Delete Alert"), loc("Alert")}, &entries,
              selectID, WhenEmpty::ClearList);
}

void jAdminResAlertList::setUIForSelectedItem(const ItemDescPtr& item)
{
    fraAlertInfo->setTitle(item ? item->getName() : QString());
    const AdminResAlertPtr alert = m_alerts.of(item);
    // Without an alert the captions fall back to the on-screen wording and both optional blocks
    // are hidden, so nothing of the alert shown before remains.
    if (!alert) {
        for (QLabel* l : {lblType, lblTitleValue, lblShowBeforeAction, lblClearanceRequired, lblMessage, lblEmailAddress})
            l->clear();
        lblShowBefore->setText(modCaptionsCommon::getCaptionDisplayBefore());
        lblTitle->setText(modCaptionsCommon::getCaptionTitle());
        fraEmailAddress->hide();
        fraClearance->hide();
        return;
    }
    // One flag decides the whole layout: a mailed alert shows its address and the subject caption
    // and hides the clearance block, an on-screen alert does the reverse.
    const bool mail = alert->notifyByEmail;
    lblType->setText(mail ? modCaptionsCommon::getCaptionSendEmail() : modCaptionsCommon::getCaptionDisplayOnScreen());
    lblShowBefore->setText(mail ? modCaptionsCommon::getCaptionSendDuring()
                                : modCaptionsCommon::getCaptionDisplayBefore());
    lblTitle->setText(mail ? modCaptionsCommon::getCaptionSubject() : modCaptionsCommon::getCaptionTitle());
    fraEmailAddress->setVisible(mail);
    lblEmailAddress->setText(mail ? alert->emailAddress : QString());
    fraClearance->setVisible(!mail);
    // Written for mailed alerts too, where the block is hidden and the text cannot be seen.
    lblClearanceRequired->setText(alert->clearanceRequired ? modCaptionsCommon::getCaptionYes()
                                                           : modCaptionsCommon::getCaptionNo());
    lblTitleValue->setText(alert->header);
    lblMessage->setText(alert->message);
    // A code outside 0 to 7 leaves the action blank.
    lblShowBeforeAction->setText(actionName(alert->showOnAction));
}

QList<AdminResAlertPtr> jAdminResAlertList::getAlertList() const
{
    return m_alerts.inListOrder(jItemDescList1);
}

bool jAdminResAlertList::runDialog(clsAdminResAlert& alert, bool isEdit)
{
    // Here isEdit comes before the type, whereas showAccessRuleDialog takes the style first. A
    // bool and an integer convert to each other silently, so swapped arguments could still
    // compile.
    return modDialogs::showAlertDialog(alert, isEdit, m_type, m_cardSourceID, m_cardHolderID,
                                           jItemDescList1->getItemDescList().get(), m_session, this);
}

// Returning early leaves succeeded untouched. The missing item and the missing cardholder are
// tested before the role, since the role check shows a message when it refuses.
void jAdminResAlertList::jItemDesc1_addItem(ItemDescPtr& item, bool& succeeded)
{
    // A personal alert needs its cardholder: without one its scopes would
    // read as the whole group's.
    if (!item || (m_type == modRuleWindows::PersonalStyle && m_cardHolderID.trimmed().isEmpty())
        || !modRuleWindows::mayChangeAlerts(m_type))
        return;
    succeeded = m_alerts.add(item, [this](clsAdminResAlert& alert) { return runDialog(alert, false); });
    if (succeeded)
        markChanged();
}

void jAdminResAlertList::jItemDesc1_editItem(ItemDescPtr& item, bool& succeeded)
{
    // Needs a record behind the entry; an entry unknown to m_alerts ends here without a message.
    if (!m_alerts.of(item) || !modRuleWindows::mayChangeAlerts(m_type))
        return;
    succeeded = m_alerts.edit(item, [this](clsAdminResAlert& alert) { return runDialog(alert, true); });
    if (succeeded)
        markChanged();
}

void jAdminResAlertList::jItemDesc1_deleteItem(ItemDescPtr& item, bool& succeeded)
{
    // The role is checked before the question, so a user who may not delete is not asked to
    // confirm. The null test must stay first, as the name is read from the item.
    if (!item || !modRuleWindows::mayChangeAlerts(m_type) || !modMessages::confirmDeleteAlert(item->getName()))
        return;
    // remove receives the store call and the text for a failure; a deletion that fails does not
    // mark the panel changed.
    succeeded = m_alerts.remove(
        item, [](clsAdminDBIRes& res, int32_t id) { return res.deleteAlert(id); }, loc("The alert could not be deleted."));
    if (succeeded)
        markChanged();
}
