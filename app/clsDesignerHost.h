#pragma once
// The designer main window's host in the ID-card program: the company
// state, the logged-in user's rights, the windows of the higher layers it
// opens (options, help, about) and the shut-down when it closes.
//
// The rights are the roles of the logged-in account's functional groups as
// the company file holds them; without a logged-in account whose groups
// were read there are none (access fails closed). Administrator rights
// come from the built-in "Administrators" group only.
#include "designer/main/infDesignerHost.h"

class clsDesignerHost : public infDesignerHost {
public:
    bool isCompanyLoaded() const override;
    bool canConfigureCompany() const override;
    Rights loggedInUserRights() const override;
    QString loggedInUserName() const override;
    QStringList availableCommands() const override;
    void runCommand(const QString& command, QWidget* owner, frmOUDoc* window) override;
    void mainWindowClosed(const QString& formName) override;
};
