#pragma once
// What a record view's stored block says of its columns. The auto-update
// rules: one
// per "ColumnAttributes" entry that holds a rule, by its column name (the
// table part of a qualified name dropped), in the list's order.
#include "data/attributes/clsZDOColumnAttributes.h"
#include "data/attributes/modZDOAutoUpdateField.h"

namespace modColumnRules {

std::vector<modZDOAutoUpdateField::ColumnRule> autoUpdateRulesOf(const QString& recordViewBlock);

// Every column's attributes of a record view's stored block, in order.
std::vector<clsZDOColumnAttributes> columnAttributesOf(const QString& recordViewBlock);

} // namespace modColumnRules
