#pragma once
// What a record view's stored block says of its columns. The auto-update
// rules: one
// per "ColumnAttributes" entry that holds a rule, by its column name (the
// table part of a qualified name dropped), in the list's order.
#include "data/attributes/clsZDOColumnAttributes.h"
#include "data/attributes/modZDOAutoUpdateField.h"

class clsZDOSession;

namespace modColumnRules {

std::vector<modZDOAutoUpdateField::ColumnRule> autoUpdateRulesOf(const QString& recordViewBlock);
// True when one of the rules is set to write after the action.
bool anyRuleFor(const std::vector<modZDOAutoUpdateField::ColumnRule>& rules, int32_t action);

// Every column's attributes of a record view's stored block, in order.
std::vector<clsZDOColumnAttributes> columnAttributesOf(const QString& recordViewBlock);

// After a check-in (action 0) or a check-out (1) in the visitor program:
// writes the session's rules for that action into the person's record,
// named by its key, in the session's linked table. False when the session
// has no open keyed table or the write failed (the database's message is
// shown); true when written or when no rule fires.
bool updateAutoUpdateFieldsForRecord(clsZDOSession* session, const QVariant& key, int32_t action);

} // namespace modColumnRules
