#pragma once
// Opening the access rule and alert windows:
//   showAccessRuleListDialog / showAlertListDialog: the "Access Rule List"
//       and alert list dialogs of one group (style 0) or one cardholder of
//       it (style 1); true when anything was changed.
//   showAccessRuleDialog / showAlertDialog: the dialog of one rule or alert;
//       on OK (the dialog has stored it) the saved values, ID included, are
//       copied into the caller's object and the result is true.
#include "visitor/rules/clsAdminResAccessRule.h"
#include "visitor/rules/clsAdminResAlert.h"

#include <QString>
#include <cstdint>

class QWidget;
class clsItemDescList;
class clsZDOSession;

namespace modRuleDialogs {

bool showAccessRuleListDialog(QWidget* parent, int32_t selectedRuleID, int32_t ruleStyle, int32_t cardSourceID,
                              const QString& cardHolderID);
bool showAccessRuleDialog(QWidget* parent, clsAdminResAccessRule& rule, int32_t ruleStyle, bool isEdit,
                          int32_t cardSourceID, const QString& cardHolderID, const clsItemDescList* entries,
                          clsZDOSession* session);
bool showAlertListDialog(QWidget* parent, int32_t selectedAlertID, int32_t alertStyle, int32_t cardSourceID,
                         const QString& cardHolderID);
bool showAlertDialog(QWidget* parent, clsAdminResAlert& alert, bool isEdit, int32_t alertStyle, int32_t cardSourceID,
                     const QString& cardHolderID, const clsItemDescList* entries, clsZDOSession* session);

} // namespace modRuleDialogs
