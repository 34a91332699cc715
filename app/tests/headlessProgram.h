#pragma once
// Starts a program headless, as its --check run does (no login window, no
// splash screen), and shuts it down again.
#include "app/modMainCommon.h"
#include "app/tests/programRun.h"
#include "shell/preferences/clsAdminPrdLocal.h"
#include "shell/preferences/clsAdminPrdUser.h"
#include "shell/preferences/clsOptionsDatabase.h"
#include "shell/preferences/infPreferenceSources.h"
#include "shell/preferences/clsOptionsDialogs.h"
#include "shell/startup/modApp.h"
#include "shell/startup/modProductBuildCommon.h"

#include <gtest/gtest.h>

namespace headlessProgram {

inline bool start(void (*registerProgram)())
{
    registerProgram();
    modMainCommon::ShellServices services;
    services.showLoginDialog = [] { return false; };
    services.showSplashScreen = [] {};
    modMainCommon::setShellServices(std::move(services));
    return modMainCommon::startup();
}

inline void stop() { programRun::end(); }

// Sets the workstation's language as the user chose it on an earlier run
// (Options, then a restart): the program starts headless, takes the choice
// and ends. The Tip of the Day is turned off the same way.
inline void chooseLanguage(void (*registerProgram)(), int32_t code)
{
    ASSERT_TRUE(start(registerProgram));
    auto local = modApp::getPrdLocal();
    ASSERT_TRUE(local);
    local->setL10Language(code);
    local->getOptionsShowDialogs()->setShowTipsDialog(false);
    stop();
}

// The record editors' view (0 the single record view, 1 the spreadsheet
// view) as the logged-in user chose it last: an editor opened after this
// call opens in it.
inline void chooseRecordView(int32_t view)
{
    const auto user = modApp::getPrdUser();
    ASSERT_TRUE(user && user->getOptionsDatabase());
    user->getOptionsDatabase()->setRecordView(view);
}

} // namespace headlessProgram
