#pragma once
// "Protect Application": asks whether to set up user accounts now, with a
// "Show at startup" box kept in this workstation's ShowAuthorizationSetupDialog
// option. Yes and No store the box; closing the window stores nothing.
#include <QDialog>

class QCheckBox;
class QLabel;
class QPushButton;

class frmAuthorizationSetupInvitation : public QDialog {
    Q_OBJECT
public:
    explicit frmAuthorizationSetupInvitation(QWidget* parent = nullptr);
    // True when the user answered Yes.
    bool getExitStatus() const { return m_exitStatus; }

    QLabel* lblInvitation = nullptr;
    QCheckBox* chkShowAtStartup = nullptr;
    QPushButton* cmdYes = nullptr;
    QPushButton* cmdNo = nullptr;

public slots:
    void cmdYes_Click();
    // No and Escape: the box is stored, the answer stays No.
    void reject() override;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void storeShowAtStartup() const;

    bool m_closeBox = false;

    bool m_exitStatus = false;
};
