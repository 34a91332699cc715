#include "desk/rules/frmAdminResAlertList.h"

#include "desk/rules/jAdminResAlertList.h"
#include "desk/rules/modRuleWindows.h"
#include "shell/help/modHelp.h"
#include "texts/modL10.h"

#include <QDialogButtonBox>
#include <QFrame>
#include <QPushButton>
#include <QVBoxLayout>

frmAdminResAlertList::frmAdminResAlertList(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmAdminResAlertList"));
    setWindowTitle(QStringLiteral("Alert List"));
    jAdminResAlertList1 = new jAdminResAlertList(this);
    auto* fraSeparator = new QFrame(this);
    fraSeparator->setObjectName(QStringLiteral("fraSeparator"));
    fraSeparator->setFrameShape(QFrame::HLine);
    auto* fraButtons = new QDialogButtonBox(this);
    fraButtons->setObjectName(QStringLiteral("fraButtons"));
    cmdClose = fraButtons->addButton(QStringLiteral("Close"), QDialogButtonBox::RejectRole);
    cmdClose->setObjectName(QStringLiteral("cmdClose"));
    cmdHelp = fraButtons->addButton(QStringLiteral("Help"), QDialogButtonBox::HelpRole);
    cmdHelp->setObjectName(QStringLiteral("cmdHelp"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(jAdminResAlertList1, 1);
    layout->addWidget(fraSeparator);
    layout->addWidget(fraButtons);
    connect(cmdClose, &QPushButton::clicked, this, &QDialog::reject);
    connect(cmdHelp, &QPushButton::clicked, this, &frmAdminResAlertList::cmdHelp_Click);
    resize(600, 360);
    modL10::localizeForm(this);
}

void frmAdminResAlertList::initializeDialog(int32_t selectedAlertID, int32_t alertStyle, int32_t cardSourceID,
                                            const QString& cardHolderID)
{
    setWindowTitle(modL10::getLocalizedString(alertStyle == modRuleWindows::PersonalStyle
                                                  ? QStringLiteral("Alerts List For Card Holder")
                                                  : QStringLiteral("Group Alert List")));
    jAdminResAlertList1->initializeUI(selectedAlertID, alertStyle, cardSourceID, cardHolderID);
}

bool frmAdminResAlertList::areAlertsChanged() const
{
    return jAdminResAlertList1->areAlertsChanged();
}

void frmAdminResAlertList::cmdHelp_Click()
{
    modHelp::showHelpTopic(property(modL10::kHelpContextProperty).toInt());
}
