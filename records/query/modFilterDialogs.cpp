/*
 * Runs the filter windows as modal dialogs and passes their outcome to the caller. Arguments, and
 * where needed the right and the linked table, are tested before a dialog is built, so a refused
 * call answers false without opening a filter window. Each dialog lives on the stack: exec()
 * blocks until it closes, and getExitStatus() then decides the answer and whether anything is
 * copied back here.
 */
#include "records/query/modFilterDialogs.h"

#include "core/collections/clsItemDescList.h"
#include "data/command/clsZDOCommand.h"
#include "data/select/clsZDOSelectChoices.h"
#include "records/query/dOZFilter.h"
#include "records/query/frmZDOFilter.h"
#include "records/query/frmZDOFilterList.h"
#include "records/query/frmZDOSelectFilterChoice.h"
#include "texts/modMSGDB.h"
#include "visitor/accounts/modAdminAccRoles.h"

namespace modFilterDialogs {

// Both saved-filter windows refuse to open without this right; the other two open regardless and
// pass the answer on to their dialog.
bool mayEditFilters()
{
    return modAdminAccRoles::isAllowed(Role::SetupDBSource);
}

bool showFilterListDialog(clsZDOCommand* command, clsItemDescList* list, const QString& selected, QWidget* parent)
{
    if (!list || !mayEditFilters())
        return false;
    frmZDOFilterList dialog(parent);
    dialog.initializeDialog(command, list, selected);
    dialog.exec();
    if (!dialog.getExitStatus())
        return false;
    list->assignObject(*dialog.getFilterList());
    return true;
}

bool showStoredFilterDialog(clsZDOCommand* command, clsItemDescList* list, const QString& name, QWidget* parent)
{
    if (!command || !list || !mayEditFilters())
        return false;
    if (command->getLinkedTable().isEmpty()) {
        modMSGDB::showNoTableToFilterMessage();
        return false;
    }
    frmZDOFilter dialog(parent);
    // Without a filter object, name picks the entry in list; the last argument is plain true
    // because the right was tested above.
    dialog.initializeFilterData(command, list, name, nullptr, 0, true);
    dialog.exec();
    // The command's own filter choice is left as it is: only Ok in Select
    // Filter changes what the command's records go through.
    return dialog.getExitStatus();
}

bool showZDOSelectFilterChoiceDialog(clsZDOCommand* command, clsZDOSelectFilterChoice* choice, const Trial& trial,
                                     QWidget* parent)
{
    if (!command || !choice)
        return false;
    // Comes before the linked-table test and is not set back on any return, so the type stays 2
    // after Cancel too.
    command->setCommandType(2);
    if (command->getLinkedTable().isEmpty()) {
        modMSGDB::showNoTableToFilterMessage();
        return false;
    }
    frmZDOSelectFilterChoice dialog(parent);
    dialog.setUIData(command, choice, mayEditFilters());
    // A default Trial is an empty std::function, which tests false; dOZFilter1 is then given none.
    if (trial)
        dialog.dOZFilter1->setTrial(trial);
    dialog.exec();
    if (!dialog.getExitStatus())
        return false;
    choice->assignObject(dialog.getZDOSelectFilterChoice());
    return true;
}

bool showConditionFilterDialog(clsZDOCommand* command, clsZDOFilter* filter, const QString& caption, QWidget* parent)
{
    if (!command || !filter)
        return false;
    if (command->getLinkedTable().isEmpty()) {
        modMSGDB::showNoTableToFilterMessage();
        return false;
    }
    frmZDOFilter dialog(parent);
    dialog.initializeFilterData(command, nullptr, caption, filter, 1, mayEditFilters());
    dialog.exec();
    return dialog.getExitStatus();
}

} // namespace modFilterDialogs
