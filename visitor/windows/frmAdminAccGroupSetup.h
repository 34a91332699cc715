#pragma once
// "User Group Properties": a group's name, description, the permissions it
// grants (one check box per role; the visitor roles only in the visitor
// program) and its members. A new group grants nothing until boxes are
// ticked. OK stores the group with its members in one step; a refusal
// keeps the dialog open with the reason.
#include "visitor/accounts/clsAdminAccFunctionalGroup.h"

#include <QDialog>
#include <array>

class QCheckBox;
class QLineEdit;
class QListWidget;
class QPushButton;

class frmAdminAccGroupSetup : public QDialog {
    Q_OBJECT
public:
    explicit frmAdminAccGroupSetup(QWidget* parent = nullptr);
    // 0 for a new group; false (after showing why) when it cannot be read.
    bool initializeUI(int32_t groupID);
    int32_t groupID() const { return m_group.getID(); }
    QCheckBox* permissionBox(Role role) const { return m_boxes[static_cast<size_t>(role)]; }

    QLineEdit* txtName = nullptr;
    QLineEdit* txtDescription = nullptr;
    QListWidget* lstMembers = nullptr;
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdCancel = nullptr;

public slots:
    void cmdOK_Click();

private:
    clsAdminAccFunctionalGroup m_group;
    std::array<QCheckBox*, kRoleCount> m_boxes{};
};
