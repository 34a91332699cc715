#pragma once
// The design password prompt comes through the dialog launcher; these
// tests have it opened as the launcher opens it.
#include "shell/startup/frmVerifyPassword.h"
#include "testsupport/fakeTextsServices.h"

inline void askPasswordsAsTheLauncherDoes()
{
    testfakes::dialogLauncher().verifyPassword = [](const QString& path,
                                                    const std::function<bool(const QString&)>& check, QWidget* owner) {
        frmVerifyPassword dialog(owner);
        dialog.setFilePath(path);
        dialog.setPasswordCheck(check);
        dialog.exec();
        return dialog.getExitStatus();
    };
}
