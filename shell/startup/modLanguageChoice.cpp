#include "shell/startup/modLanguageChoice.h"

#include "shell/preferences/infAppPrds.h"
#include "shell/preferences/infPreferenceEditing.h"
#include "shell/startup/modApp.h"
#include "texts/modCaptionsCommon.h"

namespace modLanguageChoice {

void storeWorkstationLanguage(int32_t language)
{
    if (const auto local = modApp::getPrdLocalEditing()) {
        if (language != local->getL10Language())
            modCaptionsCommon::showLanguageChangeRestartMessage();
        local->setL10Language(language);
    }
    // What the user confirmed is written now: a program ended without its
    // clean exit (a signal, a lost session) keeps it as well.
    if (const AppPrdsPtr prds = modApp::getAppPrds())
        prds->savePrds();
}

} // namespace modLanguageChoice
