#pragma once
// The filter and the sort of a data session's command, applied to the
// record list of the Records window, and the Filter and Sort commands that
// edit them there.
#include "records/query/modFilterDialogs.h"

#include <QString>

class QWidget;
class clsKeyedTable;
class clsZDOCommand;
class clsZDOSelectFilterChoice;

namespace modRecordsQuery {

// Applies the command's chosen filter and sort to the table. A filter that
// cannot be applied is removed (all records are shown) and its reason
// returned; empty when all went well.
QString applyCommandView(clsZDOCommand* command, clsKeyedTable* table);
// The same, a filter that cannot be applied told to the user with its
// reason (the engine's words, a refusal of what it holds).
void showCommandView(clsZDOCommand* command, clsKeyedTable* table);

// The check of a filter for the command and its record list: the
// command's read-only trial, then the list's own rules for the condition;
// the table keeps its filter.
modFilterDialogs::Trial tableTrial(clsZDOCommand* command, clsKeyedTable* table);
// A filter choice the user accepted: when it differs from the command's,
// the command keeps it and the table shows it. True when it was changed.
bool applyFilterChoice(clsZDOCommand* command, clsKeyedTable* table, const clsZDOSelectFilterChoice* choice);
// Opens Sort Setup on the command's sort; on Ok the command keeps the new
// sort and the table shows it. True when it was changed.
bool editSort(clsZDOCommand* command, clsKeyedTable* table, QWidget* parent);

} // namespace modRecordsQuery
