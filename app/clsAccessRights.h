#pragma once
// What the logged-in user may configure, from the roles the company file
// gives the account: a workstation's local settings need the role that
// allows them, and each part of the company-wide preferences the right of
// the command that edits it. Without a logged-in account of the open
// company the answer is no.
#include "shell/startup/infShellServices.h"

class clsAccessRights : public infAccessRights {
public:
    bool mayConfigureLocalSettings() const override;
    QString companyPreferenceRefusal(const QList<clsAdminPrdGlobal::Member>& changed, const clsAdminPrdGlobal& was,
                                     const clsAdminPrdGlobal& becomes) const override;
};
