/*
 * Puts the access rule list control into a dialog and passes calls through to it; initializeDialog
 * must be called first, since the constructor chooses no cardholder or group.
 */
#include "windows/rules/frmAdminResAccessRuleList.h"

#include "windows/rules/jAdminResAccessRuleList.h"
#include "dialogs/launcher/modDialogs.h"
#include "windows/rules/modRuleWindows.h"
#include "texts/modL10.h"


frmAdminResAccessRuleList::frmAdminResAccessRuleList(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmAdminResAccessRuleList"));
    setWindowTitle(QStringLiteral("Access Rule List"));
    jAdminResAccessRuleList1 = new jAdminResAccessRuleList(this);
    // The layout call makes the buttons, and its OK button serves as Close here.
    const modRuleWindows::DialogButtons buttons = modRuleWindows::layOutListDialog(this, jAdminResAccessRuleList1);
    cmdClose = buttons.ok;
    cmdHelp = buttons.help;
    resize(560, 320);
    modL10::localizeForm(this);
}

void frmAdminResAccessRuleList::initializeDialog(int32_t selectedRuleID, int32_t ruleStyle, int32_t cardSourceID,
                                                 const QString& cardHolderID)
{
    jAdminResAccessRuleList1->initializeUI(selectedRuleID, ruleStyle, cardSourceID, cardHolderID);
}

// The control belongs to this dialog, so ask before the dialog is deleted.
bool frmAdminResAccessRuleList::areRulesChanged() const
{
    return jAdminResAccessRuleList1->areRulesChanged();
}
