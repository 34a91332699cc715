#pragma once
// The auto-update rules of a record view, read from its stored block: one
// per "ColumnAttributes" entry that holds a rule, by its column name (the
// table part of a qualified name dropped), in the list's order.
#include "data/attributes/modZDOAutoUpdateField.h"

namespace modColumnRules {

std::vector<modZDOAutoUpdateField::ColumnRule> autoUpdateRulesOf(const QString& recordViewBlock);

} // namespace modColumnRules
