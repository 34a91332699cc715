/*
 * Wraps the alert list panel in a dialog of its own. The constructor builds the panel and its
 * buttons, initializeDialog picks the title and hands the selection and scope to the panel, and
 * areAlertsChanged passes on the panel's answer once the dialog has run.
 */
#include "windows/rules/frmAdminResAlertList.h"

#include "windows/rules/jAdminResAlertList.h"
#include "windows/rules/modRuleWindows.h"
#include "texts/modL10.h"


frmAdminResAlertList::frmAdminResAlertList(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmAdminResAlertList"));
    setWindowTitle(QStringLiteral("Alert List"));
    jAdminResAlertList1 = new jAdminResAlertList(this);
    // The shared layout helper returns its Close button in the ok field, hence the assignment to
    // cmdClose.
    const modRuleWindows::DialogButtons buttons = modRuleWindows::layOutListDialog(this, jAdminResAlertList1);
    cmdClose = buttons.ok;
    cmdHelp = buttons.help;
    resize(600, 360);
    modL10::localizeForm(this);
}

void frmAdminResAlertList::initializeDialog(int32_t selectedAlertID, int32_t alertStyle, int32_t cardSourceID,
                                            const QString& cardHolderID)
{
    // Any style other than PersonalStyle gets the group title.
    setWindowTitle(modL10::getLocalizedString(alertStyle == modRuleWindows::PersonalStyle
                                                  ? QStringLiteral("Alerts List For Card Holder")
                                                  : QStringLiteral("Group Alert List")));
    jAdminResAlertList1->initializeUI(selectedAlertID, alertStyle, cardSourceID, cardHolderID);
}

bool frmAdminResAlertList::areAlertsChanged() const
{
    return jAdminResAlertList1->areAlertsChanged();
}
