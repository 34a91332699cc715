/*
 * Implements three services on top of the application object and the registered build: program
 * identity, the texts layer's session and the host for the shell's dialogs. The objects keep
 * almost no state and ask modApp or the product modules again on each call, so they can be
 * installed before a build is registered or the application exists. Where the application has no
 * answer yet, they give a neutral value or, for the working folder and the tips switch, one kept
 * in memory.
 */
#include "shell/startup/modShellServices.h"

#include "shell/preferences/clsAdminPrdLocal.h"
#include "shell/preferences/clsAppPrds.h"
#include "shell/startup/modApp.h"
#include "shell/help/modHelp.h"
#include "shell/startup/modProductBuildCommon.h"
#include "shell/startup/modProductBuildTessary.h"
#include "shell/startup/modProductLabelCommon.h"
#include "texts/modServices.h"

#include <QFileInfo>

using modServices::Service;

namespace {

std::shared_ptr<clsAdminPrdLocal> localRecord()
{
    // Fetched anew for each call instead of being cached, because the record can appear or vanish
    // with the application object.
    return modApp::getPrdLocal();
}

} // namespace

QString clsBuildProgramIdentity::programName() const { return modProductBuildCommon::registeredBuild().programName; }
int32_t clsBuildProgramIdentity::buildKind() const { return modProductBuildCommon::getBuildKind(); }
// Asks the ID-card program's labels directly, so the answer is the same in each build.
QString clsBuildProgramIdentity::cardProgramName() const { return modProductLabelTessary::getProgramName(); }
QString clsBuildProgramIdentity::downloadsPageAddress() const { return modProductLabelCommon::getDownloadsPageAddress(); }
bool clsBuildProgramIdentity::isOperatorInterface() const { return modProductBuildCommon::isOperatorInterface(); }

clsAppTextsSession::clsAppTextsSession(std::function<void()> releaseCursor)
    : m_releaseCursor(std::move(releaseCursor))
{
}

bool clsAppTextsSession::isApplicationReady() const { return modApp::getApp() != nullptr; }

int32_t clsAppTextsSession::preferredLanguage() const
{
    const AppPrdsPtr prds = modApp::getAppPrds();
    // 0 stands for no preferences being available yet; languageCode below uses the same value.
    return prds ? prds->getL10Language() : 0;
}

QString clsAppTextsSession::loggedInUserName() const
{
    const AdminAccUserPtr user = modApp::getAdminAccUser();
    // An empty name means that nobody is logged in.
    return user ? user->getUserName() : QString();
}

int32_t clsAppTextsSession::helpContext(const QWidget& form) const { return modHelp::getHelpContextIDForForm(&form); }

QString clsAppTextsSession::reportFieldCaption(int32_t) const { return QString(); }

void clsAppTextsSession::releaseCursorControl()
{
    // The callback is optional, and calling an empty std::function would throw.
    if (m_releaseCursor)
        m_releaseCursor();
}

clsAppShellHost::clsAppShellHost(std::function<QWidget*()> mainWindow)
    : m_mainWindow(std::move(mainWindow))
{
}

QString clsAppShellHost::getWorkingDirectory() const
{
    const auto local = localRecord();
    // With a record present the value in memory is ignored, even if it was set earlier; nothing
    // here carries it over into the record.
    const QString folder = local ? local->getWorkingDirectory() : m_workingDirectory;
    // A folder removed since it was chosen is not offered.
    return !folder.trimmed().isEmpty() && QFileInfo(folder.trimmed()).isDir()
        ? folder
        : clsAdminPrdLocal::defaultWorkingDirectory();
}

void clsAppShellHost::setWorkingDirectory(const QString& folder)
{
    // The folder is stored unchecked; whether it exists is decided on each read, since it may be
    // removed later.
    if (const auto local = localRecord())
        local->setWorkingDirectory(folder);
    else
        m_workingDirectory = folder;
}

bool clsAppShellHost::getShowTipsDialog() const
{
    const auto local = localRecord();
    // The options object can be missing even when the record exists, and the switch in memory then
    // answers; it starts as true.
    const auto options = local ? local->getOptionsShowDialogs() : nullptr;
    return options ? options->getShowTipsDialog() : m_showTips;
}

void clsAppShellHost::setShowTipsDialog(bool show)
{
    const auto local = localRecord();
    const auto options = local ? local->getOptionsShowDialogs() : nullptr;
    if (options) {
        // The change is made on a copy and given back through the record's setter, so the record's
        // own options object is not altered behind its back. Copying first keeps the other dialog
        // switches from being reset to their defaults.
        clsOptionsDialogs changed;
        changed.assignObject(options.get());
        changed.setShowTipsDialog(show);
        local->setOptionsShowDialogs(&changed);
    } else {
        m_showTips = show;
    }
}

int clsAppShellHost::languageCode() const
{
    const AppPrdsPtr prds = modApp::getAppPrds();
    return prds ? prds->getL10Language() : 0;
}

ShellProductTexts clsAppShellHost::productTexts() const
{
    // Filled afresh on each call, so a build registered later and the current translation of the
    // file-kind label are both taken up.
    ShellProductTexts t;
    t.programName = modProductLabelCommon::getProgramName();
    t.programBaseName = modProductLabelCommon::getProgramBaseName();
    t.versionText = modProductBuildCommon::getVersionText();
    t.makerContactText = modProductLabelCommon::getMakerContactText();
    t.makerWebAddress = modProductLabelCommon::getMakerWebAddress();
    t.designFileTypeLabel = modProductLabelCommon::getDesignFileFilterDescription();
    return t;
}

std::shared_ptr<clsRegistryDB> clsAppShellHost::settingsStore() const { return modApp::getRegistryDB(); }

QVariant clsAppShellHost::readSetting(const QString& name, const QVariant& defaultValue) const
{
    const auto registry = modApp::getRegistryDB();
    const QString value = registry ? registry->getValue(name) : QString();
    // A stored empty text counts as no setting. A stored value comes back as a string whatever the
    // default's type: with a default of 5 and "7" stored, the result holds "7", not the number 7.
    return value.isEmpty() ? defaultValue : QVariant(value);
}

// Asks the callback each time, so a window that is replaced is followed; without a callback the
// answer is null.
QWidget* clsAppShellHost::mainWindow() const { return m_mainWindow ? m_mainWindow() : nullptr; }

namespace modShellServices {

void install(std::function<QWidget*()> mainWindow, std::function<void()> releaseCursor)
{
    // Each callback is moved into the one object that uses it: the cursor release into the
    // session, the window lookup into the shell host.
    Service<infProgramIdentity>::install(std::make_shared<clsBuildProgramIdentity>());
    Service<infTextsSession>::install(std::make_shared<clsAppTextsSession>(std::move(releaseCursor)));
    Service<infShellHost>::install(std::make_shared<clsAppShellHost>(std::move(mainWindow)));
}

} // namespace modShellServices
