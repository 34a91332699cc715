#pragma once
// "User Groups": the functional groups with the permissions they grant;
// Add and Modify open the group's properties, Delete asks first and removes
// the group with its memberships and permissions in one step.
#include <QDialog>
#include <cstdint>

class QPushButton;
class QTableWidget;

class frmAdminAccGroupList : public QDialog {
    Q_OBJECT
public:
    explicit frmAdminAccGroupList(QWidget* parent = nullptr);
    void initializeUI();
    bool isSetupChanged() const { return m_changed; }
    int32_t selectedGroupID() const;

    QTableWidget* msgGroups = nullptr;
    QPushButton* cmdAdd = nullptr;
    QPushButton* cmdModify = nullptr;
    QPushButton* cmdDelete = nullptr;
    QPushButton* cmdClose = nullptr;

public slots:
    void cmdAdd_Click();
    void cmdModify_Click();
    void cmdDelete_Click();

private:
    void fillGrid(int32_t groupIDToSelect);
    void edit(int32_t groupID);

    bool m_changed = false;
};
