#pragma once
// The designer main window's host in the ID-card program: the company
// state, the logged-in user's rights, the windows of the higher layers it
// opens (options, help, about) and the shut-down when it closes.
//
// The company's roles and functional groups are not built yet: until they
// are, the built-in Administrator account has every right and belongs to
// the built-in "Administrators" group, and any other account may design
// and nothing more (access fails closed).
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
