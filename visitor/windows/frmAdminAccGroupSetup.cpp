/*
 * Edits one functional group with its permissions and members. initializeUI() must succeed before
 * the dialog is shown: it loads m_group and fills the controls from it. OK writes the controls
 * into a copy, hands the copy and the checked users to the store in one call, and takes it over as
 * m_group only if the store accepts it. m_boxes, indexed by the role's number, links each
 * permission to its check box throughout.
 */
#include "visitor/windows/frmAdminAccGroupSetup.h"

#include "shell/startup/modProductBuildCommon.h"
#include "texts/modL10.h"
#include "visitor/accounts/clsAdminDBIAcc.h"
#include "visitor/windows/modVisitorWindows.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

frmAdminAccGroupSetup::frmAdminAccGroupSetup(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmAdminAccGroupSetup"));
    setWindowTitle(QStringLiteral("User Group Properties"));
    auto* form = new QFormLayout;
    txtName = new QLineEdit(this);
    txtName->setObjectName(QStringLiteral("txtName"));
    txtDescription = new QLineEdit(this);
    txtDescription->setObjectName(QStringLiteral("txtDescription"));
    auto* nameLabel = new QLabel(QStringLiteral("&Name:"), this);
    nameLabel->setBuddy(txtName);
    auto* descriptionLabel = new QLabel(QStringLiteral("&Description:"), this);
    descriptionLabel->setBuddy(txtDescription);
    form->addRow(nameLabel, txtName);
    form->addRow(descriptionLabel, txtDescription);

    auto* permissions = new QGroupBox(QStringLiteral("Permissions"), this);
    permissions->setObjectName(QStringLiteral("fraPermissions"));
    auto* grid = new QGridLayout(permissions);
    const bool visitor = modProductBuildCommon::isVisitorBuild();
    int shown = 0;
    // Every role listed here gets a box, even one this build does not show, because initializeUI()
    // and cmdOK_Click() go through the whole of kRoleTable and rely on each box being there. A
    // role added to kRoleTable must therefore be in kRoleSummaryOrder too.
    for (const Role role : kRoleSummaryOrder) {
        const RoleRow& row = kRoleTable[static_cast<size_t>(role)];
        auto* box = new QCheckBox(QString::fromUtf16(row.caption), permissions);
        box->setObjectName(QStringLiteral("chk") + QString::fromUtf16(row.key));
        m_boxes[static_cast<size_t>(role)] = box;
        if (row.visitorOnly && !visitor) {
            // The hidden box still takes the group's stored value and gives it back on OK, so
            // saving in this build keeps a visitor-only permission as it was.
            box->hide();
            continue;
        }
        // Two columns, counted over the shown boxes only, so that hidden ones leave no gap: box 0
        // goes to row 0, column 0, and box 3 to row 1, column 1.
        grid->addWidget(box, shown / 2, shown % 2);
        ++shown;
    }
    lstMembers = new QListWidget(this);
    lstMembers->setObjectName(QStringLiteral("lstMembers"));
    lstMembers->setMinimumHeight(100);
    auto* membersLabel = new QLabel(QStringLiteral("&Members:"), this);
    membersLabel->setBuddy(lstMembers);


    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(permissions);
    layout->addWidget(membersLabel);
    layout->addWidget(lstMembers);
    modVisitorWindows::addOkCancel(this, layout, cmdOK, cmdCancel);
    connect(cmdOK, &QPushButton::clicked, this, &frmAdminAccGroupSetup::cmdOK_Click);
    modL10::localizeForm(this);
}

bool frmAdminAccGroupSetup::initializeUI(int32_t groupID)
{
    const auto acc = modVisitorWindows::accountStore();
    const auto users = acc ? acc->getUsers() : std::nullopt;
    QList<int32_t> members;
    m_group = clsAdminAccFunctionalGroup();
    // Without an open store this block is skipped, and the missing user list is reported further
    // down.
    if (acc && groupID > 0) {
        const AdminAccFunctionalGroupPtr group = acc->getFunctionalGroupFromID(groupID);
        const auto current = acc->getUsersForFunctionalGroupID(groupID);
        // A failed read of the members stops here as well. Going on would show every user
        // unchecked, and OK would send that as the membership.
        if (!group || !current) {
            modVisitorWindows::showStoreError(acc.get(),
                                              modL10::getLocalizedString(QStringLiteral("The group no longer exists.")));
            return false;
        }
        m_group.assignObject(*group);
        for (const auto& u : *current)
            members.append(u->getUserID());
    }
    if (!users) {
        modVisitorWindows::showStoreError(acc.get(), modL10::getLocalizedString(QStringLiteral("No company file is open.")));
        return false;
    }
    txtName->setText(m_group.getName());
    txtDescription->setText(m_group.getDescription());
    for (const RoleRow& row : kRoleTable)
        m_boxes[static_cast<size_t>(row.role)]->setChecked(m_group.getRoles().isAllowed(row.role));
    lstMembers->clear();
    for (const auto& user : *users)
        modVisitorWindows::addCheckItem(lstMembers, user->getUserName(), user->getUserID(),
                                        members.contains(user->getUserID()));
    txtName->setFocus();
    return true;
}

void frmAdminAccGroupSetup::cmdOK_Click()
{
    const auto acc = modVisitorWindows::accountStore();
    if (!acc || !modVisitorWindows::mayManageAccounts())
        return;
    // Working on a copy keeps m_group as loaded when the store refuses, so a second OK starts from
    // the same ID.
    clsAdminAccFunctionalGroup record;
    record.assignObject(m_group);
    record.setName(txtName->text().trimmed());
    record.setDescription(txtDescription->text());
    for (const RoleRow& row : kRoleTable)
        record.getRoles().setAllowed(row.role, m_boxes[static_cast<size_t>(row.role)]->isChecked());
    const QList<int32_t> members = modVisitorWindows::checkedIDs(lstMembers);
    // A positive ID means the group was loaded from the store; otherwise it is added. Both calls
    // get the full list of checked users, not the differences.
    const bool ok = record.getID() > 0 ? acc->modifyFunctionalGroupWithUsers(record, members)
                                       : acc->addFunctionalGroupWithUsers(record, members);
    if (!ok) {
        modVisitorWindows::showError(acc->lastError());
        txtName->setFocus();
        return;
    }
    // Comes before accept(), since the group list asks for the ID as soon as exec() returns, to
    // select that row.
    m_group.assignObject(record);
    accept();
}
