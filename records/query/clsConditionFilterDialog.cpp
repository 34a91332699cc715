/*
 * Passes the request for a condition filter dialog on to the shared function and returns its
 * answer unchanged.
 */
#include "records/query/clsConditionFilterDialog.h"

#include "records/query/modFilterDialogs.h"

bool clsConditionFilterDialog::showConditionFilterDialog(clsZDOCommand* command, clsZDOFilter* filter,
                                                         const QString& caption, QWidget* owner)
{
    return modFilterDialogs::showConditionFilterDialog(command, filter, caption, owner);
}
