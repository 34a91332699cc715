/*
 * Fills a grid from the account store and reads the whole list again after each accepted edit or
 * delete, instead of patching rows. Add and Modify share edit(), which tells them apart by the ID
 * alone, 0 standing for a new group. initializeUI() has to run before the dialog is shown, as the
 * constructor leaves the grid empty. m_changed is set once a change has gone through and is not
 * cleared here, so isSetupChanged() still answers after closing.
 */
#include "visitor/windows/frmAdminAccGroupList.h"

#include "shell/startup/modProductBuildCommon.h"
#include "texts/modL10.h"
#include "visitor/accounts/clsAdminDBIAcc.h"
#include "visitor/windows/frmAdminAccGroupSetup.h"
#include "visitor/windows/modVisitorWindows.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

frmAdminAccGroupList::frmAdminAccGroupList(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmAdminAccGroupList"));
    setWindowTitle(QStringLiteral("User Groups"));
    using modVisitorWindows::makeButton;
    msgGroups = modVisitorWindows::makeListGrid(this, "msgGroups", {QStringLiteral("Group"), QStringLiteral("Permissions")});
    msgGroups->setMinimumSize(520, 200);
    cmdAdd = makeButton(this, "cmdAdd", "&Add");
    cmdModify = makeButton(this, "cmdModify", "&Modify");
    cmdDelete = makeButton(this, "cmdDelete", "&Delete");
    cmdClose = makeButton(this, "cmdClose", "Close");
    cmdClose->setDefault(true);
    connect(cmdAdd, &QPushButton::clicked, this, &frmAdminAccGroupList::cmdAdd_Click);
    connect(cmdModify, &QPushButton::clicked, this, &frmAdminAccGroupList::cmdModify_Click);
    connect(cmdDelete, &QPushButton::clicked, this, &frmAdminAccGroupList::cmdDelete_Click);
    connect(cmdClose, &QPushButton::clicked, this, &QDialog::accept);
    connect(msgGroups, &QTableWidget::cellDoubleClicked, this, [this] { cmdModify_Click(); });
    auto* buttons = new QHBoxLayout;
    for (QPushButton* b : {cmdAdd, cmdModify, cmdDelete})
        buttons->addWidget(b);
    buttons->addStretch();
    buttons->addWidget(cmdClose);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(msgGroups);
    layout->addLayout(buttons);
    modL10::localizeForm(this);
}

void frmAdminAccGroupList::initializeUI()
{
    fillGrid(0);
}

int32_t frmAdminAccGroupList::selectedGroupID() const
{
    return modVisitorWindows::selectedID(msgGroups);
}

// Rebuilds the grid and selects the group with the given ID, or the first row when no group has
// it.
void frmAdminAccGroupList::fillGrid(int32_t groupIDToSelect)
{
    msgGroups->setRowCount(0);
    const auto acc = modVisitorWindows::accountStore();
    // No open store and a failed read both end as nullopt: the error is shown, the loop below runs
    // over an empty list, and Modify and Delete end up disabled.
    const auto groups = acc ? acc->getAllFunctionalGroups(true) : std::nullopt;
    if (!groups)
        modVisitorWindows::showStoreError(acc.get(), modL10::getLocalizedString(QStringLiteral("No company file is open.")));
    for (const auto& group : groups.value_or(QList<AdminAccFunctionalGroupPtr>())) {
        const int row = msgGroups->rowCount();
        msgGroups->insertRow(row);
        const QStringList cells{group->getName(), group->getRoles().getSummary(modProductBuildCommon::isVisitorBuild())};
        for (int c = 0; c < 2; ++c) {
            auto* item = new QTableWidgetItem(cells[c]);
            item->setData(Qt::UserRole, group->getID());
            msgGroups->setItem(row, c, item);
        }
        // Row 0 is selected as a fallback and gives way when the wanted group turns up later. With
        // the IDs 3, 5 and 8 and 5 wanted, row 0 is selected, then row 1, and row 2 changes
        // nothing.
        if (group->getID() == groupIDToSelect || row == 0)
            msgGroups->selectRow(row);
    }
    msgGroups->resizeColumnToContents(0);
    const bool any = msgGroups->rowCount() > 0;
    cmdModify->setEnabled(any);
    cmdDelete->setEnabled(any);
}

void frmAdminAccGroupList::edit(int32_t groupID)
{
    if (!modVisitorWindows::mayManageAccounts())
        return;
    frmAdminAccGroupSetup setup(this);
    // On false the setup dialog has already shown the reason, so it is not opened.
    if (!setup.initializeUI(groupID))
        return;
    if (setup.exec() == QDialog::Accepted) {
        m_changed = true;
        fillGrid(setup.groupID());
    }
}

void frmAdminAccGroupList::cmdAdd_Click()
{
    edit(0);
}

void frmAdminAccGroupList::cmdModify_Click()
{
    // A double click on the grid comes here too, without going through the Modify button, so the
    // ID is checked here.
    if (const int32_t id = selectedGroupID(); id > 0)
        edit(id);
}

void frmAdminAccGroupList::cmdDelete_Click()
{
    const int32_t id = selectedGroupID();
    const auto acc = modVisitorWindows::accountStore();
    if (id <= 0 || !acc || !modVisitorWindows::mayManageAccounts())
        return;
    const QString name = msgGroups->item(msgGroups->currentRow(), 0)->text();
    if (!modVisitorWindows::askYesNo(
            modL10::getLocalizedString(QStringLiteral("Do you want to delete the user group \"{%s}\"?"), {name})))
        return;
    // A refused delete leaves the grid and m_changed as they were.
    if (!acc->deleteFunctionalGroup(id)) {
        modVisitorWindows::showError(acc->lastError());
        return;
    }
    m_changed = true;
    fillGrid(0);
}
