#pragma once
// Which user groups may work with a location or a cardholder group: "All
// User Groups" (option 0; stored as one permission row for every group) or
// "Selected User Groups" (option 1; one row per group). The dialogs that
// host it write the choice back with clsAdminDBIAcc::set...Permissions;
// before saving they ask isAnyFunctionalGroupSelected.
#include <QList>
#include <QWidget>
#include <cstdint>

class QComboBox;
class QListWidget;

class jAdminAccFGSelector : public QWidget {
    Q_OBJECT
public:
    enum Option : int32_t { AllGroups = 0, SelectedGroups = 1 };

    explicit jAdminAccFGSelector(QWidget* parent = nullptr);
    // Fills both lists from the company file and shows the choice; groups
    // deleted meanwhile are left out.
    void writeValuesToUI(int32_t option, const QList<int32_t>& selectedGroupIDs);
    void readValuesFromUI(QList<int32_t>& selectedGroupIDs, int32_t& option) const;
    bool isAnyFunctionalGroupSelected() const;
    // The permission rows the choice stands for: {-1} for all groups.
    QList<int32_t> permissionGroupIDs() const;

    QComboBox* cboFunctionalGroupOption = nullptr;
    QListWidget* lstFunctionalGroups = nullptr;

private:
    void applyOption();
};
