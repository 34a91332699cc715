#pragma once
// The filter and the sort of a data session's command, applied to the
// record list of the Records window, and the Filter and Sort commands that
// edit them there.
#include <QString>

class QWidget;
class clsKeyedTable;
class clsZDOCommand;

namespace modRecordsQuery {

// Applies the command's chosen filter and sort to the table. A filter that
// cannot be applied is removed (all records are shown) and its reason
// returned; empty when all went well.
QString applyCommandView(clsZDOCommand* command, clsKeyedTable* table);

// Opens Select Filter on the command's filter choice; on Ok the command
// keeps the new choice and the table shows it. Typed SQL is offered only to
// a user allowed to set up databases. True when the choice was changed.
bool editFilter(clsZDOCommand* command, clsKeyedTable* table, QWidget* parent);
// Opens Sort Setup on the command's sort; on Ok as editFilter.
bool editSort(clsZDOCommand* command, clsKeyedTable* table, QWidget* parent);

} // namespace modRecordsQuery
