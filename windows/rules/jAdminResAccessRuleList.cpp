/*
 * Lists the access rules of a group or of one cardholder and shows a summary of the selected one.
 * initializeUI stores the scope and fills the list; each fill rereads the records into m_rules and
 * hands matching entries to the base panel. Selecting an entry leads to setUIForSelectedItem,
 * which finds the record through m_rules and writes the labels. The add, edit and delete handlers
 * check the input and the user's role, change the store through m_rules and mark the panel changed
 * when that succeeded.
 */
#include "windows/rules/jAdminResAccessRuleList.h"
#include "core/helpers/modLocale.h"

#include "core/collections/clsEventQueue.h"
#include "windows/rules/clsScopedItems.h"
#include "windows/launcher/modWindowDialogs.h"
#include "visitor/rules/clsAdminResAccessRule.h"
#include "visitor/rules/clsAdminResAlert.h"
#include "windows/rules/modRuleWindows.h"
#include "texts/modCaptionsCommon.h"
#include "texts/modL10.h"
#include "texts/modMessages.h"
#include "widgets/datetime/modDate.h"
#include "widgets/lists/jItemDescList.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>

namespace {

// The short date, with the time of day when that is not midnight.
QString dateText(const QDate& day)
{
    // An invalid date gives an empty label.
    return day.isValid() ? modLocale::shortDate(QLocale(), day) : QString();
}

QString daysText(const clsAdminResAccessRule& rule)
{
    // The names are joined by single blanks, so three effective days give three names on one line
    // and no effective days give an empty text.
    QStringList names;
    for (int32_t day : rule.effectiveDays())
        names << modDate::getWeekdayName(day, true);
    return names.join(QLatin1Char(' '));
}

} // namespace

jAdminResAccessRuleList::jAdminResAccessRuleList(QWidget* parent) : jListEditorPanel(parent, "fraAccessRules")
{
    setObjectName(QStringLiteral("jAdminResAccessRuleList1"));
    fraAccessRules = m_frame;
    fraAccessRuleInfo = new QGroupBox(fraAccessRules);
    fraAccessRuleInfo->setObjectName(QStringLiteral("fraAccessRuleInfo"));
    // The frame's title is the selected rule's name, which is data and must not go through
    // translation.
    modL10::setDoNotTranslate(fraAccessRuleInfo);
    auto* info = new QFormLayout(fraAccessRuleInfo);
    // Adds one caption and value row. The value label is handed back through the pointer
    // reference, which is how the lbl members get set. The caption stays open to translation,
    // while the value is excluded because it shows rule data or text that is already localized.
    const auto pair = [&](const char* name, const char* caption, QLabel*& value, const char* valueName) {
        auto* fixed = new QLabel(QString::fromUtf8(caption), fraAccessRuleInfo);
        fixed->setObjectName(QString::fromLatin1(name));
        value = new QLabel(fraAccessRuleInfo);
        value->setObjectName(QString::fromLatin1(valueName));
        modL10::setDoNotTranslate(value);
        info->addRow(fixed, value);
    };
    pair("Label6", "Access:", lblIsAllowed, "lblIsAllowed");
    pair("Label1", "Start Date:", lblStartDate, "lblStartDate");
    pair("Label2", "End Date:", lblEndDate, "lblEndDate");
    pair("Label3", "Start Time:", lblStartTime, "lblStartTime");
    pair("Label4", "End Time:", lblEndTime, "lblEndTime");
    pair("Label5", "Days:", lblDays, "lblDays");
    m_layout->addSpacing(10);
    m_layout->addWidget(fraAccessRuleInfo, 1);
    // Comes after the rows are built, because setUIForSelectedItem writes to all six labels
    // without a null check.
    followSelection();
}

jAdminResAccessRuleList::~jAdminResAccessRuleList() = default;

// While the event queue is locked the call does nothing at all: the new scope is not stored
// either, so the list and the fields keep describing the same group or cardholder.
void jAdminResAccessRuleList::initializeUI(int32_t selectedRuleID, int32_t ruleStyle, int32_t cardSourceID,
                                           const QString& cardHolderID, clsZDOSession* session)
{
    if (m_eventQueue->areEventsLocked())
        return;
    // The fields must be set before the fill, since the reader takes its scope from them.
    m_style = ruleStyle;
    m_cardSourceID = cardSourceID;
    m_cardHolderID = cardHolderID;
    m_session = session;
    fillListWithAccessRules(selectedRuleID);
}

void jAdminResAccessRuleList::refreshUI()
{
    // The selected ID is taken before the refill replaces the entries; with nothing selected, 0 is
    // passed.
    const ItemDescPtr selected = jItemDescList1->getSelectedItem();
    fillListWithAccessRules(selected ? selected->getID() : 0);
}

void jAdminResAccessRuleList::fillListWithAccessRules(int32_t selectID)
{
    // The style picks the query: a group's own rules, or the rules of one cardholder within the
    // group. Any other style leaves the reader empty.
    clsScopedItems<clsAdminResAccessRule>::Reader read;
    if (m_style == modRuleWindows::GroupStyle)
        read = [this](clsAdminDBIRes& res) { return res.getGroupSpecificAccessRules(m_cardSourceID); };
    else if (m_style == modRuleWindows::PersonalStyle)
        read = [this](clsAdminDBIRes& res) { return res.getAllCardHolderAccessRules(m_cardSourceID, m_cardHolderID); };
    const auto loc = [](const char* text) { return modL10::getLocalizedString(QString::fromLatin1(text)); };
    clsItemDescList entries;
    // The records are loaded before the panel gets the entries, because showing a selected entry
    // looks its rule up in m_rules.
    m_rules.reload(entries, read, loc("The access rules could not be read."));
    fillPanel({loc("Access Rules"), loc("Add Access Rule"), loc("Edit Access Rule"), loc("Delete Access Rule"),
               loc("Rule")},
              &entries, selectID, WhenEmpty::ClearList);
}

void jAdminResAccessRuleList::setUIForSelectedItem(const ItemDescPtr& item)
{
    // Cleared first, so an entry without a record, or no entry, leaves no values of the previous
    // rule behind.
    for (QLabel* l : {lblIsAllowed, lblStartDate, lblEndDate, lblStartTime, lblEndTime, lblDays})
        l->clear();
    fraAccessRuleInfo->setTitle(item ? item->getName() : QString());
    const AdminResAccessRulePtr rule = m_rules.of(item);
    if (!rule)
        return;
    const bool onFirstCheckIn = rule->startOption == clsAdminResAccessRule::StartOnFirstCheckIn;
    lblIsAllowed->setText(rule->allowAccess ? modCaptionsCommon::getCaptionIsAllowed()
                                            : modCaptionsCommon::getCaptionIsDenied());
    lblStartDate->setText(onFirstCheckIn ? modCaptionsCommon::getCaptionNotApplicable() : dateText(rule->startDate));
    // Never expiring is tested before the first check-in option. A rule with both shows "not
    // applicable" as its start date but "never expires" as its end date; with the check-in option
    // alone both dates are not applicable.
    lblEndDate->setText(rule->neverExpires ? modCaptionsCommon::getCaptionNeverExpires()
                       : onFirstCheckIn ? modCaptionsCommon::getCaptionNotApplicable()
                                        : dateText(rule->endDate));
    lblStartTime->setText(rule->startTime);
    lblEndTime->setText(rule->endTime);
    lblDays->setText(daysText(*rule));
}

AdminResAccessRulePtr jAdminResAccessRuleList::getSelectedRule() const
{
    return m_rules.of(jItemDescList1->getSelectedItem());
}

QList<AdminResAccessRulePtr> jAdminResAccessRuleList::getAccessRuleList() const
{
    return m_rules.inListOrder(jItemDescList1);
}

bool jAdminResAccessRuleList::runDialog(clsAdminResAccessRule& rule, bool isEdit)
{
    // The dialog gets a plain pointer to the entries. The temporary returned by getItemDescList
    // lives until the whole call ends, so the pointer holds while the dialog runs.
    return modDialogs::showAccessRuleDialog(rule, m_style, isEdit, m_cardSourceID, m_cardHolderID,
                                                jItemDescList1->getItemDescList().get(), m_session, this);
}

// An early return leaves succeeded as the caller set it. The role check stands last because it
// shows a message when it refuses: a personal rule with a cardholder ID of blanks ends here
// silently, without a misleading permission message.
void jAdminResAccessRuleList::jItemDesc1_addItem(ItemDescPtr& item, bool& succeeded)
{
    // A personal rule needs its cardholder: without one its scopes would
    // read as the whole group's.
    if (!item || (m_style == modRuleWindows::PersonalStyle && m_cardHolderID.trimmed().isEmpty())
        || !modRuleWindows::mayChangeAccessRules(m_style))
        return;
    succeeded = m_rules.add(item, [this](clsAdminResAccessRule& rule) { return runDialog(rule, false); });
    if (succeeded)
        markChanged();
}

void jAdminResAccessRuleList::jItemDesc1_editItem(ItemDescPtr& item, bool& succeeded)
{
    // An entry that has no record in m_rules is left alone before the role check can show its
    // message.
    if (!m_rules.of(item) || !modRuleWindows::mayChangeAccessRules(m_style))
        return;
    succeeded = m_rules.edit(item, [this](clsAdminResAccessRule& rule) { return runDialog(rule, true); });
    if (succeeded)
        markChanged();
}

void jAdminResAccessRuleList::jItemDesc1_deleteItem(ItemDescPtr& item, bool& succeeded)
{
    // The order matters: the item is tested before its name is read, and a user without the role
    // is refused before being asked to confirm a deletion.
    if (!item || !modRuleWindows::mayChangeAccessRules(m_style) || !modMessages::confirmDeleteAccessRule(item->getName()))
        return;
    // The deletion is passed in as a function together with the text for a failure, and the panel
    // is marked changed only if remove reports success.
    succeeded = m_rules.remove(
        item, [](clsAdminDBIRes& res, int32_t id) { return res.deleteAccessRule(id); },
        modL10::getLocalizedString(QStringLiteral("The access rule could not be deleted.")));
    if (succeeded)
        markChanged();
}
