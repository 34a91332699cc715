#pragma once
// Opening the filter windows of a data command: the Filter List of saved
// filters, Filter Setup on one saved filter, and Select Filter on the
// command's filter choice. Saved filters are added, edited and deleted only
// by users who may set up databases; the right is checked here, whatever
// button asked.
#include <QString>
#include <functional>

class QWidget;
class clsItemDescList;
class clsZDOCommand;
class clsZDOFilter;
class clsZDOSelectFilterChoice;

namespace modFilterDialogs {

// The last check of a custom filter, where it will be applied; false with
// the reason in error.
using Trial = std::function<bool(const clsZDOFilter& filter, QString* error)>;

// Whether the logged-in user may set up databases: edit saved filters and
// filter with typed SQL.
bool mayEditFilters();

// Filter List on a copy of list, with the named filter selected. True when
// at least one filter was added, edited or deleted there (Ok or Cancel);
// list then receives the edited list.
bool showFilterListDialog(clsZDOCommand* command, clsItemDescList* list, const QString& selected,
                          QWidget* parent = nullptr);

// Filter Setup on the named saved filter of list (an empty name adds a
// new one, which Ok appends). True when Ok stored it.
bool showStoredFilterDialog(clsZDOCommand* command, clsItemDescList* list, const QString& name,
                            QWidget* parent = nullptr);

// Select Filter on a copy of choice; on Ok choice receives the result and
// the answer is true. The command must have a linked table.
bool showZDOSelectFilterChoiceDialog(clsZDOCommand* command, clsZDOSelectFilterChoice* choice,
                                     const Trial& trial = {}, QWidget* parent = nullptr);

// Filter Setup in condition mode on filter, over the command's linked table
// (without one it says so and answers false). Ok writes the edited filter
// into filter and answers true; Cancel leaves it as it was. caption: the
// window title, empty for the usual one.
bool showConditionFilterDialog(clsZDOCommand* command, clsZDOFilter* filter, const QString& caption,
                               QWidget* parent = nullptr);

} // namespace modFilterDialogs
