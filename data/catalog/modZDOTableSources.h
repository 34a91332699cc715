#pragma once
// How the sources a command reads from are named and shown. A source is a
// table (category 0), a view (1), a stored query (2) or a custom join (3);
// custom joins share the tables' name space and begin with "$". Lists show
// each name behind its kind label ("Table: ", "View: " ...).
#include "core/collections/clsBoxList.h"

#include <QString>
#include <cstdint>


namespace modZDOTableSources {

// The name itself when it begins with "$", else "$" and the name.
QString getJoinSourceName(const QString& name);
// Begins with "$" and is longer than that.
bool isJoinSourceName(const QString& name);
// "$" and the localised "Join": the base of new join names.
QString getJoinBaseName();
QString getTableNameWithCategory(const QString& name, int32_t category);
// Cuts as many characters as the category's label has, without comparing.
QString getTableNameWithoutCategory(const QString& name, int32_t category);
// The kind chooser: all kinds, tables, views and custom joins (queries are
// not offered); the given category selected, else the first item.
clsBoxList listTableTypeCategories(int32_t category);
// Catalog table type (0 table, 1 view, 2 query) and category, one to one;
// any other code is a table.
int32_t getTableTypeCategory(int32_t tableType);
int32_t getTableTypeFromCategory(int32_t category);
// Tables and views are listed; only base tables may be the sides of a join.
bool isTableTypeListed(int32_t tableType);
bool isTableTypeTable(int32_t tableType);

} // namespace modZDOTableSources
