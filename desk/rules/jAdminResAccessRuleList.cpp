#include "desk/rules/jAdminResAccessRuleList.h"

#include "core/collections/clsItemDescList.h"
#include "core/collections/clsEventLock.h"
#include "desk/rules/modRuleDialogs.h"
#include "desk/rules/modRuleWindows.h"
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
    return day.isValid() ? QLocale().toString(day, QLocale::ShortFormat) : QString();
}

QString daysText(const clsAdminResAccessRule& rule)
{
    QStringList names;
    for (int32_t day : rule.effectiveDays())
        names << modDate::getWeekdayName(day, true);
    return names.join(QLatin1Char(' '));
}

} // namespace

jAdminResAccessRuleList::jAdminResAccessRuleList(QWidget* parent)
    : QWidget(parent), m_events(std::make_shared<clsEventQueue>())
{
    setObjectName(QStringLiteral("jAdminResAccessRuleList1"));
    fraAccessRules = new QGroupBox(this);
    fraAccessRules->setObjectName(QStringLiteral("fraAccessRules"));
    jItemDescList1 = new jItemDescList(fraAccessRules);
    jItemDescList1->setObjectName(QStringLiteral("jItemDescList1"));
    fraAccessRuleInfo = new QGroupBox(fraAccessRules);
    fraAccessRuleInfo->setObjectName(QStringLiteral("fraAccessRuleInfo"));
    modL10::setDoNotTranslate(fraAccessRuleInfo);
    auto* info = new QFormLayout(fraAccessRuleInfo);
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
    auto* inner = new QHBoxLayout(fraAccessRules);
    inner->addWidget(jItemDescList1);
    inner->addSpacing(10);
    inner->addWidget(fraAccessRuleInfo, 1);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(fraAccessRules);
    // 3000 by 2000 twips at the least.
    setMinimumSize(200, 133);
    connect(jItemDescList1, &jItemDescList::selectItem, this, &jAdminResAccessRuleList::jItemDescList1_selectItem);
    connect(jItemDescList1, &jItemDescList::addItem, this, &jAdminResAccessRuleList::jItemDescList1_addItem);
    connect(jItemDescList1, &jItemDescList::editItem, this, &jAdminResAccessRuleList::jItemDescList1_editItem);
    connect(jItemDescList1, &jItemDescList::deleteItem, this, &jAdminResAccessRuleList::jItemDescList1_deleteItem);
    connect(jItemDescList1, &jItemDescList::emptyList, this, [this] { setUIForSelectedItem(nullptr); });
}

jAdminResAccessRuleList::~jAdminResAccessRuleList() = default;

void jAdminResAccessRuleList::initializeUI(int32_t selectedRuleID, int32_t ruleStyle, int32_t cardSourceID,
                                           const QString& cardHolderID, clsZDOSession* session)
{
    if (m_events->areEventsLocked())
        return;
    clsEventLock lock(m_events);
    m_style = ruleStyle;
    m_cardSourceID = cardSourceID;
    m_cardHolderID = cardHolderID;
    m_session = session;
    jItemDescList1->setColumnHeaderText(modL10::getLocalizedString(QStringLiteral("Access Rules")));
    jItemDescList1->setAddTooltip(modL10::getLocalizedString(QStringLiteral("Add Access Rule")));
    jItemDescList1->setEditTooltip(modL10::getLocalizedString(QStringLiteral("Edit Access Rule")));
    jItemDescList1->setDeleteTooltip(modL10::getLocalizedString(QStringLiteral("Delete Access Rule")));
    jItemDescList1->setBaseName(modL10::getLocalizedString(QStringLiteral("Rule")));
    fillListWithAccessRules();
    jItemDescList1->setSelectedFromID(selectedRuleID);
    setUIForSelectedItem(jItemDescList1->getSelectedItem());
}

void jAdminResAccessRuleList::refreshUI()
{
    const ItemDescPtr selected = jItemDescList1->getSelectedItem();
    const int32_t id = selected ? selected->getID() : 0;
    {
        clsEventLock lock(m_events);
        fillListWithAccessRules();
        jItemDescList1->setSelectedFromID(id);
    }
    setUIForSelectedItem(jItemDescList1->getSelectedItem());
}

void jAdminResAccessRuleList::fillListWithAccessRules()
{
    m_rules.clear();
    const auto res = modRuleWindows::resources();
    std::optional<QList<AdminResAccessRulePtr>> rules;
    if (res && m_style == modRuleWindows::GroupStyle)
        rules = res->getGroupSpecificAccessRules(m_cardSourceID);
    else if (res && m_style == modRuleWindows::PersonalStyle)
        rules = res->getAllCardHolderAccessRules(m_cardSourceID, m_cardHolderID);
    if (res && !rules && m_style >= 0 && m_style <= 1)
        modRuleWindows::showStoreError(res.get(), modL10::getLocalizedString(QStringLiteral("The access rules could not be read.")));
    clsItemDescList list;
    for (const AdminResAccessRulePtr& rule : rules.value_or(QList<AdminResAccessRulePtr>())) {
        if (!rule)
            continue;
        list.addItem(rule->name, nullptr, rule->id);
        m_rules.insert(rule->id, rule);
    }
    jItemDescList1->setItemDescList(&list);
}

void jAdminResAccessRuleList::setUIForSelectedItem(const ItemDescPtr& item)
{
    for (QLabel* l : {lblIsAllowed, lblStartDate, lblEndDate, lblStartTime, lblEndTime, lblDays})
        l->clear();
    fraAccessRuleInfo->setTitle(item ? item->getName() : QString());
    const AdminResAccessRulePtr rule = item ? m_rules.value(item->getID()) : nullptr;
    if (!rule)
        return;
    const auto loc = [](const char* text) { return modL10::getLocalizedString(QString::fromLatin1(text)); };
    const bool onFirstCheckIn = rule->startOption == clsAdminResAccessRule::StartOnFirstCheckIn;
    lblIsAllowed->setText(rule->allowAccess ? loc("is allowed") : loc("is denied"));
    lblStartDate->setText(onFirstCheckIn ? loc("N/A") : dateText(rule->startDate));
    lblEndDate->setText(rule->neverExpires ? loc("Never Expires") : onFirstCheckIn ? loc("N/A") : dateText(rule->endDate));
    lblStartTime->setText(rule->startTime);
    lblEndTime->setText(rule->endTime);
    lblDays->setText(daysText(*rule));
}

AdminResAccessRulePtr jAdminResAccessRuleList::getSelectedRule() const
{
    const ItemDescPtr item = jItemDescList1->getSelectedItem();
    return item ? m_rules.value(item->getID()) : nullptr;
}

QList<AdminResAccessRulePtr> jAdminResAccessRuleList::getAccessRuleList() const
{
    QList<AdminResAccessRulePtr> out;
    const auto& list = jItemDescList1->getItemDescList();
    for (int32_t i = 1; list && i <= list->getNumberOfItemDescs(); ++i)
        if (const AdminResAccessRulePtr rule = m_rules.value(list->getItemDescAtPosition(i)->getID()))
            out.append(rule);
    return out;
}

void jAdminResAccessRuleList::jItemDescList1_addItem(ItemDescPtr& item, bool& succeeded)
{
    // A personal rule or alert needs its cardholder: without one its scopes
    // would read as the whole group's.
    if (!item || (m_style == modRuleWindows::PersonalStyle && m_cardHolderID.trimmed().isEmpty())
        || !modRuleWindows::mayChangeAccessRules(m_style))
        return;
    auto rule = std::make_shared<clsAdminResAccessRule>();
    rule->name = item->getName();
    if (!modRuleDialogs::showAccessRuleDialog(this, *rule, m_style, false, m_cardSourceID, m_cardHolderID,
                                              jItemDescList1->getItemDescList().get(), m_session))
        return;
    item->setID(rule->id);
    item->setName(rule->name);
    m_rules.insert(rule->id, rule);
    succeeded = true;
    m_changed = true;
}

void jAdminResAccessRuleList::jItemDescList1_editItem(ItemDescPtr& item, bool& succeeded)
{
    const AdminResAccessRulePtr rule = item ? m_rules.value(item->getID()) : nullptr;
    if (!rule || !modRuleWindows::mayChangeAccessRules(m_style))
        return;
    if (!modRuleDialogs::showAccessRuleDialog(this, *rule, m_style, true, m_cardSourceID, m_cardHolderID,
                                              jItemDescList1->getItemDescList().get(), m_session))
        return;
    item->setID(rule->id);
    item->setName(rule->name);
    succeeded = true;
    m_changed = true;
}

void jAdminResAccessRuleList::jItemDescList1_deleteItem(ItemDescPtr& item, bool& succeeded)
{
    if (!item || !modRuleWindows::mayChangeAccessRules(m_style))
        return;
    if (!modMessages::confirmDeleteAccessRule(item->getName()))
        return;
    const auto res = modRuleWindows::resources();
    if (!res || !res->deleteAccessRule(item->getID())) {
        modRuleWindows::showStoreError(res.get(), modL10::getLocalizedString(QStringLiteral("The access rule could not be deleted.")));
        return;
    }
    m_rules.remove(item->getID());
    succeeded = true;
    m_changed = true;
}

void jAdminResAccessRuleList::jItemDescList1_selectItem(ItemDescPtr& item)
{
    if (m_events->areEventsLocked())
        return;
    setUIForSelectedItem(item);
}
