/*
 * Parses the text of a record view's block into column attributes, picks out their auto-update
 * rules and has those of one action written to a record. Nothing is kept between calls: each call
 * reads the block anew.
 */
#include "data/attributes/modColumnRules.h"

#include "core/taggedtext/modBufferIO.h"
#include "data/attributes/clsZDOColumnAttributes.h"
#include "data/session/clsZDOSession.h"
#include "texts/modCaptionsCommon.h"

namespace modColumnRules {

std::vector<modZDOAutoUpdateField::ColumnRule> autoUpdateRulesOf(const QString& recordViewBlock)
{
    std::vector<modZDOAutoUpdateField::ColumnRule> rules;
    for (const clsZDOColumnAttributes& attributes : columnAttributesOf(recordViewBlock)) {
        // The last section is the whole name when there is no dot; a name ending in a dot gives an
        // empty one and is passed over below.
        const QString name = attributes.getColumnName().section(QLatin1Char('.'), -1);
        if (!name.isEmpty() && attributes.getAutoFieldUpdate().getFormula() != clsZDOAutoFieldUpdate::None)
            rules.push_back({name, attributes.getAutoFieldUpdate()});
    }
    return rules;
}

bool anyRuleFor(const std::vector<modZDOAutoUpdateField::ColumnRule>& rules, int32_t action)
{
    for (const modZDOAutoUpdateField::ColumnRule& r : rules)
        if (r.rule.getFormula() != clsZDOAutoFieldUpdate::None && r.rule.getUpdateOnAction() == action)
            return true;
    return false;
}

std::vector<clsZDOColumnAttributes> columnAttributesOf(const QString& recordViewBlock)
{
    std::vector<clsZDOColumnAttributes> list;
    for (const QString& entry : modBufferIO::ReadSectionsBetween(recordViewBlock, u"ColumnAttributes")) {
        list.emplace_back();
        // Each section yields one element whatever readObject returns, so the result matches the
        // block in number and order.
        list.back().readObject(entry);
    }
    return list;
}

bool updateAutoUpdateFieldsForRecord(clsZDOSession* session, const QVariant& key, int32_t action)
{
    if (!session || !session->getRecordView() || !session->getConnection() || !session->getCommand() || !key.isValid())
        return false;
    // The rules come from the view as it stands in the session, written out at this moment.
    const auto rules = autoUpdateRulesOf(session->getRecordView()->writeObject());
    // A source the user set read-only is not written, and the user is told.
    if (const QString refused = session->getConnection()->writeRefusal(); !refused.isEmpty() && anyRuleFor(rules, action)) {
        // Reached only if a rule is set for this action, so a read-only source without such a rule
        // brings no message here.
        modCaptionsCommon::showDataErrorText(refused);
        return false;
    }
    clsKeyedTable table(session->getConnection()->getWritableConnection(), session->getCommand()->getLinkedTable());
    // No print position is passed, so rules for printing would be skipped. The table is opened
    // even when no rule fires, and a failure to open it gives false.
    if (!table.open() ||
        !modZDOAutoUpdateField::updateAutoUpdateFields(table, {key}, rules, action, nullptr, QDateTime::currentDateTime())) {
        modCaptionsCommon::showDataErrorText(table.lastError());
        return false;
    }
    return true;
}

} // namespace modColumnRules
