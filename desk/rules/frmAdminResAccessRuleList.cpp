#include "desk/rules/frmAdminResAccessRuleList.h"

#include "desk/rules/jAdminResAccessRuleList.h"
#include "desk/rules/modRuleDialogs.h"
#include "shell/help/modHelp.h"
#include "texts/modL10.h"

#include <QDialogButtonBox>
#include <QFrame>
#include <QPushButton>
#include <QVBoxLayout>

frmAdminResAccessRuleList::frmAdminResAccessRuleList(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmAdminResAccessRuleList"));
    setWindowTitle(QStringLiteral("Access Rule List"));
    jAdminResAccessRuleList1 = new jAdminResAccessRuleList(this);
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
    layout->addWidget(jAdminResAccessRuleList1, 1);
    layout->addWidget(fraSeparator);
    layout->addWidget(fraButtons);
    connect(cmdClose, &QPushButton::clicked, this, &QDialog::reject);
    connect(cmdHelp, &QPushButton::clicked, this, &frmAdminResAccessRuleList::cmdHelp_Click);
    resize(560, 320);
    modL10::localizeForm(this);
}

void frmAdminResAccessRuleList::initializeDialog(int32_t selectedRuleID, int32_t ruleStyle, int32_t cardSourceID,
                                                 const QString& cardHolderID)
{
    jAdminResAccessRuleList1->initializeUI(selectedRuleID, ruleStyle, cardSourceID, cardHolderID);
}

bool frmAdminResAccessRuleList::areRulesChanged() const
{
    return jAdminResAccessRuleList1->areRulesChanged();
}

void frmAdminResAccessRuleList::cmdHelp_Click()
{
    modHelp::showHelpTopic(property(modL10::kHelpContextProperty).toInt());
}
