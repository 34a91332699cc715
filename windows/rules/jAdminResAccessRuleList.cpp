#include "windows/rules/jAdminResAccessRuleList.h"

#include "core/collections/clsEventLock.h"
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
#include <QTreeWidget>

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
    connect(jItemDescList1, &jItemDescList::emptyList, this, &jAdminResAccessRuleList::jItemDescList1_emptyList);
    // Moving through the list with the keys shows each rule too.
    connect(jItemDescList1->lsvItemDescs, &QTreeWidget::itemSelectionChanged, this, [this] {
        if (!m_events->areEventsLocked())
            setUIForSelectedItem(jItemDescList1->getSelectedItem());
    });
}

jAdminResAccessRuleList::~jAdminResAccessRuleList() = default;

void jAdminResAccessRuleList::initializeUI(int32_t selectedRuleID, int32_t ruleStyle, int32_t cardSourceID,
                                           const QString& cardHolderID, clsZDOSession* session)
{
    if (m_events->areEventsLocked())
        return;
    {
        clsEventLock lock(m_events);
        m_style = ruleStyle;
        m_cardSourceID = cardSourceID;
        m_cardHolderID = cardHolderID;
        m_session = session;
        modRuleWindows::setUpList(jItemDescList1, "Access Rules", "Add Access Rule", "Edit Access Rule",
                                  "Delete Access Rule", "Rule");
        fillListWithAccessRules(selectedRuleID);
    }
    setUIForSelectedItem(jItemDescList1->getSelectedItem());
}

void jAdminResAccessRuleList::refreshUI()
{
    const ItemDescPtr selected = jItemDescList1->getSelectedItem();
    {
        clsEventLock lock(m_events);
        fillListWithAccessRules(selected ? selected->getID() : 0);
    }
    setUIForSelectedItem(jItemDescList1->getSelectedItem());
}

void jAdminResAccessRuleList::fillListWithAccessRules(int32_t selectID)
{
    clsScopedItems<clsAdminResAccessRule>::Reader read;
    if (m_style == modRuleWindows::GroupStyle)
        read = [this](clsAdminDBIRes& res) { return res.getGroupSpecificAccessRules(m_cardSourceID); };
    else if (m_style == modRuleWindows::PersonalStyle)
        read = [this](clsAdminDBIRes& res) { return res.getAllCardHolderAccessRules(m_cardSourceID, m_cardHolderID); };
    m_rules.reload(jItemDescList1, selectID, read,
                   modL10::getLocalizedString(QStringLiteral("The access rules could not be read.")));
}

void jAdminResAccessRuleList::setUIForSelectedItem(const ItemDescPtr& item)
{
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
    return modDialogs::showAccessRuleDialog(rule, m_style, isEdit, m_cardSourceID, m_cardHolderID,
                                                jItemDescList1->getItemDescList().get(), m_session, this);
}

void jAdminResAccessRuleList::jItemDescList1_emptyList() { setUIForSelectedItem(nullptr); }

void jAdminResAccessRuleList::jItemDescList1_addItem(ItemDescPtr& item, bool& succeeded)
{
    // A personal rule needs its cardholder: without one its scopes would
    // read as the whole group's.
    if (!item || (m_style == modRuleWindows::PersonalStyle && m_cardHolderID.trimmed().isEmpty())
        || !modRuleWindows::mayChangeAccessRules(m_style))
        return;
    succeeded = m_rules.add(item, [this](clsAdminResAccessRule& rule) { return runDialog(rule, false); });
    m_changed = m_changed || succeeded;
}

void jAdminResAccessRuleList::jItemDescList1_editItem(ItemDescPtr& item, bool& succeeded)
{
    if (!m_rules.of(item) || !modRuleWindows::mayChangeAccessRules(m_style))
        return;
    succeeded = m_rules.edit(item, [this](clsAdminResAccessRule& rule) { return runDialog(rule, true); });
    m_changed = m_changed || succeeded;
}

void jAdminResAccessRuleList::jItemDescList1_deleteItem(ItemDescPtr& item, bool& succeeded)
{
    if (!item || !modRuleWindows::mayChangeAccessRules(m_style) || !modMessages::confirmDeleteAccessRule(item->getName()))
        return;
    succeeded = m_rules.remove(
        item, [](clsAdminDBIRes& res, int32_t id) { return res.deleteAccessRule(id); },
        modL10::getLocalizedString(QStringLiteral("The access rule could not be deleted.")));
    m_changed = m_changed || succeeded;
}

void jAdminResAccessRuleList::jItemDescList1_selectItem(ItemDescPtr& item)
{
    if (m_events->areEventsLocked())
        return;
    setUIForSelectedItem(item);
}
