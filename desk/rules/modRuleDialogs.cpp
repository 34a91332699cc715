#include "desk/rules/modRuleDialogs.h"

#include "desk/rules/frmAdminResAccessRule.h"
#include "desk/rules/frmAdminResAccessRuleList.h"
#include "desk/rules/frmAdminResAlert.h"
#include "desk/rules/frmAdminResAlertList.h"

namespace modRuleDialogs {

bool showAccessRuleListDialog(QWidget* parent, int32_t selectedRuleID, int32_t ruleStyle, int32_t cardSourceID,
                              const QString& cardHolderID)
{
    frmAdminResAccessRuleList dialog(parent);
    dialog.initializeDialog(selectedRuleID, ruleStyle, cardSourceID, cardHolderID);
    dialog.exec();
    return dialog.areRulesChanged();
}

bool showAccessRuleDialog(QWidget* parent, clsAdminResAccessRule& rule, int32_t ruleStyle, bool isEdit,
                          int32_t cardSourceID, const QString& cardHolderID, const clsItemDescList* entries,
                          clsZDOSession* session)
{
    frmAdminResAccessRule dialog(parent);
    dialog.initializeResAccessRule(rule, isEdit, ruleStyle, cardSourceID, cardHolderID, entries, session);
    dialog.exec();
    if (!dialog.getExitStatus())
        return false;
    rule.assignObject(dialog.getAccessRule());
    return true;
}

bool showAlertListDialog(QWidget* parent, int32_t selectedAlertID, int32_t alertStyle, int32_t cardSourceID,
                         const QString& cardHolderID)
{
    frmAdminResAlertList dialog(parent);
    dialog.initializeDialog(selectedAlertID, alertStyle, cardSourceID, cardHolderID);
    dialog.exec();
    return dialog.areAlertsChanged();
}

bool showAlertDialog(QWidget* parent, clsAdminResAlert& alert, bool isEdit, int32_t alertStyle, int32_t cardSourceID,
                     const QString& cardHolderID, const clsItemDescList* entries, clsZDOSession* session)
{
    frmAdminResAlert dialog(parent);
    dialog.initializeDialog(alert, isEdit, alertStyle, cardSourceID, cardHolderID, entries, session);
    dialog.exec();
    if (!dialog.getIsOKClicked())
        return false;
    alert.assignObject(dialog.getAlert());
    return true;
}

} // namespace modRuleDialogs
