#pragma once
// This workstation's visitor and dialog options, from its preference record
// held by the application object; nullptr while none is loaded.
#include "shell/preferences/clsAdminPrdLocal.h"
#include "shell/preferences/clsOptionsDialogs.h"
#include "shell/preferences/clsOptionsHVLocal.h"
#include "shell/startup/modApp.h"

namespace modDeskOptions {

inline std::shared_ptr<clsAdminPrdLocal> prdLocal()
{
    return modApp::getPrdLocal();
}

inline std::shared_ptr<clsOptionsHVLocal> hvLocal()
{
    const auto local = prdLocal();
    return local ? local->getOptionsHVLocal() : nullptr;
}

inline std::shared_ptr<clsOptionsDialogs> dialogs()
{
    const auto local = prdLocal();
    return local ? local->getOptionsShowDialogs() : nullptr;
}

} // namespace modDeskOptions
