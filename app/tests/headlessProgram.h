#pragma once
// Starts a program headless, as its --check run does (no login window, no
// splash screen), and shuts it down again.
#include "app/modMainCommon.h"
#include "shell/startup/modProductBuildCommon.h"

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

inline void stop()
{
    modMainCommon::shutdown(QString());
    modMainCommon::setBuildHooks({});
    modProductBuildCommon::resetBuild();
}

} // namespace headlessProgram
