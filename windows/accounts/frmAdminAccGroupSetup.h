#pragma once
// "User Group Properties": a user group's name and description on the
// "General" tab and its sixteen permissions on the "Roles" tab
// (jAdminAccRoles). A new group starts with every permission granted.
// OK checks the name (not empty, not another group's in any letter case)
// and stores the group; a refusal keeps the dialog open with the reason.
// The hidden built-in box carries the group's built-in flag through
// unchanged.
#include "visitor/accounts/clsAdminAccFunctionalGroup.h"

#include <QDialog>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class jAdminAccRoles;

class frmAdminAccGroupSetup : public QDialog {
    Q_OBJECT
public:
    enum Tab { TabGeneral = 0, TabRoles = 1 };

    explicit frmAdminAccGroupSetup(QWidget* parent = nullptr);
    // 0 for a new group; false (after showing why) when it cannot be read.
    bool initializeUI(int32_t groupID);
    int32_t groupID() const { return m_group.getID(); }
    const clsAdminAccFunctionalGroup& getFunctionalGroup() const { return m_group; }

    QPushButton* cmdOK = nullptr;
    QPushButton* cmdCancel = nullptr;
    QPushButton* cmdHelp = nullptr;
    QTabWidget* SSTab1 = nullptr;
    QLabel* lblName = nullptr;
    QLineEdit* txtName = nullptr;
    QLabel* lblDescription = nullptr;
    QPlainTextEdit* txtDescription = nullptr;
    QCheckBox* chkIsBuiltIn = nullptr;
    QLabel* lblRoleCaption = nullptr;
    jAdminAccRoles* jAdminAccRoles1 = nullptr;

public slots:
    void cmdOK_Click();
    void cmdHelp_Click();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    bool isFunctionalGroupNameValid();

    clsAdminAccFunctionalGroup m_group;
    bool m_forAdd = true;
};
