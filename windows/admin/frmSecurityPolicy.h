#pragma once
// "Security Policy": the policy panel in a modal dialog of its own, over one
// policy record. The panel edits the record handed in; Ok writes the
// panel's values into it and makes it the result, while Cancel, Escape and
// the title bar's close box leave it untouched and the result is the copy
// taken when it was handed in.
#include "shell/preferences/clsSecurityPolicy.h"

#include <QDialog>

class QFrame;
class QPushButton;
class jSecurityPolicy;

class frmSecurityPolicy : public QDialog {
    Q_OBJECT
public:
    explicit frmSecurityPolicy(QWidget* parent = nullptr);

    // The record to edit; nullptr is replaced by a new default record,
    // which policy then holds.
    void setSecurityPolicy(SecurityPolicyPtr& policy);
    SecurityPolicyPtr getSecurityPolicy() const { return m_result; }
    // True once the dialog was closed with Ok.
    bool getExitStatus() const { return m_exitStatus; }

    jSecurityPolicy* jSecurityPolicy1 = nullptr;
    QFrame* fraCommands = nullptr;
    QPushButton* cmdOk = nullptr;
    QPushButton* cmdCancel = nullptr;
    QPushButton* cmdHelp = nullptr;

public slots:
    void cmdOk_Click();
    void cmdCancel_Click();
    void cmdHelp_Click();
    // Escape and the close box cancel.
    void reject() override;

private:
    SecurityPolicyPtr m_result;
    bool m_exitStatus = false;
};
