/*
 * Shows the choice between all user groups and a selection of them, and turns it into group IDs
 * for the permission rows. The combo box entry decides how the list behaves: applyOption locks the
 * list with every row selected for "All", and leaves it open for "Selected". writeValuesToUI must
 * run first, since it fills both controls; after that the reading methods take everything from the
 * widgets, which hold the only copy of the state.
 */
#include "windows/accounts/jAdminAccFGSelector.h"

#include "texts/modL10.h"
#include "visitor/accounts/clsAdminDBIAcc.h"
#include "windows/accounts/modVisitorWindows.h"

#include <QComboBox>
#include <QItemSelectionModel>
#include <QListWidget>
#include <QSignalBlocker>
#include <QVBoxLayout>

jAdminAccFGSelector::jAdminAccFGSelector(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("jAdminAccFGSelector"));
    cboFunctionalGroupOption = new QComboBox(this);
    cboFunctionalGroupOption->setObjectName(QStringLiteral("cboFunctionalGroupOption"));
    lstFunctionalGroups = new QListWidget(this);
    lstFunctionalGroups->setObjectName(QStringLiteral("lstFunctionalGroups"));
    lstFunctionalGroups->setSelectionMode(QAbstractItemView::MultiSelection);
    // The names of the company's user groups are data, shown as stored.
    modL10::setDoNotTranslate(lstFunctionalGroups);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(cboFunctionalGroupOption);
    layout->addWidget(lstFunctionalGroups);
    setMinimumSize(213, 77);
    connect(cboFunctionalGroupOption, &QComboBox::activated, this, [this] { applyOption(); });
}

void jAdminAccFGSelector::writeValuesToUI(int32_t option, const QList<int32_t>& selectedGroupIDs)
{
    const QSignalBlocker blockOption(cboFunctionalGroupOption);
    cboFunctionalGroupOption->clear();
    cboFunctionalGroupOption->addItem(modL10::getLocalizedString(QStringLiteral("All User Groups")), AllGroups);
    cboFunctionalGroupOption->addItem(modL10::getLocalizedString(QStringLiteral("Selected User Groups")), SelectedGroups);
    lstFunctionalGroups->clear();
    const auto acc = modVisitorWindows::accountStore();
    // Without a store, or when the read fails, the list stays empty.
    const auto groups = acc ? acc->getAllFunctionalGroups(false) : std::nullopt;
    for (const auto& group : groups.value_or(QList<AdminAccFunctionalGroupPtr>())) {
        auto* item = new QListWidgetItem(group->getName(), lstFunctionalGroups);
        item->setData(Qt::UserRole, group->getID());
    }
    // An option that is not in the combo box gives -1 and falls back to the first entry, "All User
    // Groups".
    const int index = cboFunctionalGroupOption->findData(option);
    cboFunctionalGroupOption->setCurrentIndex(index < 0 ? 0 : index);
    // The index can be compared with the enum because the entries were added in the order of their
    // values, 0 and 1.
    if (index == SelectedGroups) {
        for (int i = 0; i < lstFunctionalGroups->count(); ++i)
            lstFunctionalGroups->item(i)->setSelected(
                selectedGroupIDs.contains(lstFunctionalGroups->item(i)->data(Qt::UserRole).toInt()));
        // The first row is current, whatever is selected.
        if (lstFunctionalGroups->count() > 0)
            lstFunctionalGroups->selectionModel()->setCurrentIndex(lstFunctionalGroups->model()->index(0, 0),
                                                                   QItemSelectionModel::NoUpdate);
    }
    // QComboBox emits activated only for a choice made by the user, so the rule for the option is
    // applied here directly.
    applyOption();
}

void jAdminAccFGSelector::applyOption()
{
    const bool all = cboFunctionalGroupOption->currentData().toInt() == AllGroups;
    lstFunctionalGroups->setEnabled(!all);
    if (!all)
        return;
    // Selecting every row means that a later switch to "Selected User Groups" starts from the full
    // set, from which the user takes groups away.
    for (int i = 0; i < lstFunctionalGroups->count(); ++i)
        lstFunctionalGroups->item(i)->setSelected(true);
    lstFunctionalGroups->selectionModel()->setCurrentIndex(QModelIndex(), QItemSelectionModel::NoUpdate);
}

void jAdminAccFGSelector::readValuesFromUI(QList<int32_t>& selectedGroupIDs, int32_t& option) const
{
    option = cboFunctionalGroupOption->currentIndex() < 0 ? 0 : cboFunctionalGroupOption->currentData().toInt();
    selectedGroupIDs.clear();
    for (int i = 0; i < lstFunctionalGroups->count(); ++i)
        if (lstFunctionalGroups->item(i)->isSelected())
            selectedGroupIDs.append(lstFunctionalGroups->item(i)->data(Qt::UserRole).toInt());
}

bool jAdminAccFGSelector::isAnyFunctionalGroupSelected() const
{
    return !lstFunctionalGroups->selectedItems().isEmpty();
}

QList<int32_t> jAdminAccFGSelector::permissionGroupIDs() const
{
    QList<int32_t> ids;
    int32_t option = AllGroups;
    readValuesFromUI(ids, option);
    // With groups 3 and 5 selected the result is {3, 5}; under "All User Groups" the IDs just read
    // are dropped for the single kEveryGroup.
    return option == AllGroups ? QList<int32_t>{clsAdminDBIAcc::kEveryGroup} : ids;
}
