#include "shell/startup/modLanguageChoice.h"

#include "shell/databases/clsAppDatabases.h"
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
    // The boxes of the next start that come before the company is read (the
    // password of a company on a server) speak the language chosen, the one
    // that start will speak once the company is read.
    if (const auto registry = modApp::getRegistryDB(); registry)
        registry->setValue(QString::fromLatin1(kLastLanguageSetting), QString::number(language));
}

} // namespace modLanguageChoice
