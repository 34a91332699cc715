#pragma once
// What the logged-in user may configure, from the roles the company file
// gives the account: a workstation's local settings need the role that
// allows them. Without a logged-in account of the open company the answer
// is no.
#include "shell/startup/infShellServices.h"

class clsAccessRights : public infAccessRights {
public:
    bool mayConfigureLocalSettings() const override;
};
