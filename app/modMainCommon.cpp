#include "app/modMainCommon.h"
#include "app/modFontDatabaseWarmUp.h"
#include "images/idscan/modScannerScanShell.h"
#include "shell/startup/modLoginToken.h"

#include "core/files/modBasicFileOperations.h"
#include "core/container/modCipherSettings.h"
#include "graphics/modColor.h"
#include "platform/runtime/rtError.h"
#include "dialogs/launcher/modDialogs.h"
#include "shell/startup/frmSplashScreen.h"
#include "shell/help/modHelp.h"
#include "widgets/kit/modKeysReturn.h"
#include "widgets/kit/modContextMenuKey.h"
#include "widgets/kit/modStrayAltKeys.h"
#include "widgets/kit/modTabPageKeys.h"
#include "widgets/kit/modWindowKit.h"
#include <QDir>
#include "texts/modMessages.h"
#include "shell/startup/modProductLabelCommon.h"
#include "shell/startup/modShellUiHost.h"
#include "shell/databases/infLoginAccounts.h"
#include "shell/databases/clsRegistryDB.h"
#include "shell/startup/modApp.h"
#include "shell/startup/modAppDataFiles.h"
#include "shell/startup/modFilePathsProgram.h"
#include "shell/startup/modStartupMessages.h"
#include "shell/startup/modValidation.h"
#include "texts/modL10.h"
#include "shell/databases/clsAppDatabases.h"

#include <QApplication>
#include <QPointer>
#include <QWidget>

#include <malloc.h>

namespace modMainCommon {
namespace {

constexpr char kPassPhraseSetting[] = "CipherPassPhrase";

BuildHooks& hooks()
{
    static BuildHooks h;
    return h;
}

// A window about to be made needs fonts at once: the font configuration the
// font thread reads is waited for, not read a second time beside it.
bool showDefaultLoginDialog()
{
    modFontDatabaseWarmUp::awaitConfiguration();
    return modDialogs::showLoginDialog();
}

void showDefaultSplashScreen()
{
    modFontDatabaseWarmUp::awaitConfiguration();
    auto* splash = new frmSplashScreen;
    splash->setAttribute(Qt::WA_DeleteOnClose);
    splash->show();
}

ShellServices withDefaults(ShellServices s)
{
    if (!s.showLoginDialog)
        s.showLoginDialog = showDefaultLoginDialog;
    if (!s.showSplashScreen)
        s.showSplashScreen = showDefaultSplashScreen;
    if (!s.closeAllHelp)
        s.closeAllHelp = modHelp::closeAllHelp;
    return s;
}

ShellServices& services()
{
    static ShellServices s = withDefaults({});
    return s;
}

template <class F>
void runIgnoringFailure(F&& step)
{
    try {
        step();
    } catch (...) {
    }
    rt::clearError();
}

bool isLoggedIn()
{
    const AdminAccUserPtr user = modApp::getAdminAccUser();
    return user && !user->isBlank();
}

} // namespace

void setBuildHooks(BuildHooks h)
{
    hooks() = std::move(h);
}

const BuildHooks& buildHooks() { return hooks(); }

QWidget* mainWindow() { return hooks().getMainWindow ? hooks().getMainWindow() : nullptr; }

void setShellServices(ShellServices s)
{
    services() = withDefaults(std::move(s));
}

bool Main()
{
    try {
        if (!startup())
            return false;
        loadAppSpecificComponents();
        const QWidget* window = mainWindow();
        return window && window->isVisible();
    } catch (const std::exception& e) {
        if (rt::errNumber() == 0)
            rt::raise(rt::errApplicationDefined, QString::fromLocal8Bit(e.what()));
    } catch (...) {
        if (rt::errNumber() == 0)
            rt::raise(rt::errApplicationDefined, QStringLiteral("Unexpected error"));
    }
    const QString text = QString::number(rt::errNumber()) + QStringLiteral(":  ") + rt::errDescription();
    rt::clearError();
    modStartupMessages::showStartupErrorText(text);
    return false;
}

bool startup()
{
    // Both programs' windows take their pictures from one icon theme.
    modWindowKit::prepareIconTheme();
    bool ok = initApplication();
    if (ok) {
        runBuildStartupHook();
        ok = checkPrerequisites();
    }
    if (ok) {
        showSplashScreen();
        ok = logIn();
    }
    if (!ok)
        shutdown(QString());
    return ok;
}

bool initApplication()
{
    if (!initCommon()) {
        terminateCommon(false);
        return false;
    }
    bool ok = false;
    try {
        ok = hooks().initializeAppSpecific ? hooks().initializeAppSpecific() : true;
    } catch (...) {
    }
    if (ok)
        return true;
    terminateCommon(true);
    runIgnoringFailure([] {
        if (hooks().terminateAppSpecific)
            hooks().terminateAppSpecific();
    });
    return false;
}

void terminateApplication()
{
    runIgnoringFailure([] {
        if (hooks().terminateAppSpecific)
            hooks().terminateAppSpecific();
    });
    terminateCommon(true);
}

bool initCommon()
{
    // Blocks of up to 32 MB come from the heap, which keeps up to 64 MB
    // free before it gives memory back: the PDF writer takes and frees
    // buffers of over 10 MB for every page it writes, which the
    // allocator's own limits would have the system map and unmap (or the
    // heap grown and cut again) page after page.
    mallopt(M_MMAP_THRESHOLD, 32 * 1024 * 1024);
    mallopt(M_TRIM_THRESHOLD, 64 * 1024 * 1024);
    // A folder that cannot hold the program's files would fail every step
    // below with a box of its own: say once which folder it is, and end.
    QString folder;
    if (!modAppDataFiles::isApplicationDataFolderUsable(&folder)) {
        modMessages::showAppDataFolderUnusableMessage(QDir::toNativeSeparators(folder));
        return false;
    }
    // The reserved transparency colour follows this screen's depth; colours
    // read from preferences and documents are kept off it from here on.
    runIgnoringFailure([] { modColor::initializeReservedColors(); });
    // First run: the application data folder and its databases. A failure
    // is reported here; the loads below then show what they cannot open.
    runIgnoringFailure([] { modAppDataFiles::prepareApplicationDataFolder(); });
    bool loaded = false;
    try {
        loaded = modApp::initApp();
    } catch (...) {
    }
    if (!loaded)
        return false;
    // Enciphered document items use the installation's pass phrase when the
    // settings store names one (every desk exchanging documents must agree).
    runIgnoringFailure([] {
        if (const auto registry = modApp::getRegistryDB()) {
            const QString phrase = registry->getValue(QString::fromLatin1(kPassPhraseSetting));
            if (!phrase.isEmpty())
                modCipherSettings::setPassPhrase(phrase);
        }
    });
    runIgnoringFailure([] { modHelp::registerHelpKey(); });
    runIgnoringFailure([] { modStrayAltKeys::install(); });
    runIgnoringFailure([] { modKeysReturn::install(); });
    runIgnoringFailure([] { modTabPageKeys::install(); });
    runIgnoringFailure([] { modContextMenuKey::install(); });
    runIgnoringFailure([] { modL10::initializeL10DB(); });
    // Kept for a start that cannot read the company file, which holds it.
    runIgnoringFailure([] {
        if (const auto registry = modApp::getRegistryDB();
            registry && registry->getValue(QString::fromLatin1(kLastLanguageSetting)).toInt() != modL10::languageCode())
            registry->setValue(QString::fromLatin1(kLastLanguageSetting), QString::number(modL10::languageCode()));
    });
    runIgnoringFailure([] {
        if (services().initializeTables)
            services().initializeTables();
    });
    return true;
}

void terminateCommon(bool savePreferences)
{
    runIgnoringFailure([] { modL10::releaseLanguageDatabase(); });
    runIgnoringFailure([] {
        if (services().releaseTables)
            services().releaseTables();
    });
    // The ID scanner's engine and its last scanned page (a private temporary file).
    runIgnoringFailure([] { modScannerScanShell::unloadScanShellLibraries(); });
    runIgnoringFailure([savePreferences] { modApp::terminateApp(savePreferences); });
}

void runBuildStartupHook()
{
    runIgnoringFailure([] {
        if (hooks().runStartupHook)
            hooks().runStartupHook();
    });
}

void showSplashScreen()
{
    runIgnoringFailure([] {
        if (services().showSplashScreen)
            services().showSplashScreen();
    });
}

void loadAppSpecificComponents()
{
    runIgnoringFailure([] {
        if (hooks().prepareAppSpecificComponents)
            hooks().prepareAppSpecificComponents();
    });
    // The main window measures its bars' and tabs' texts as it is made, the
    // first thing a run without a splash screen needs fonts for, often
    // while the font thread still reads the configuration.
    if (!hooks().windowAwaitsFonts)
        modFontDatabaseWarmUp::awaitConfiguration();
    runIgnoringFailure([] {
        if (hooks().loadAppSpecificComponents)
            hooks().loadAppSpecificComponents();
    });
}

bool checkPrerequisites()
{
    try {
        return modValidation::checkPrerequisites(
            hooks().getAppSpecificRequiredFiles ? hooks().getAppSpecificRequiredFiles() : QStringList());
    } catch (...) {
        return false;
    }
}

bool logIn()
{
    try {
        infLoginAccounts& accounts = modLoginAccounts::service();
        const auto startup = modApp::getAppStartup();
        bool loggedIn = false;
        // An automatic login needs the one-time token the starting program
        // issued for this user; a password in the record logs nobody in.
        if (startup && startup->getAutoLogin()
            && modLoginToken::redeem(startup->getUserName(), startup->getLoginToken())) {
            if (const AdminAccUserPtr user = accounts.getUserAccount(startup->getUserName())) {
                modApp::setAdminAccUser(user);
                loggedIn = true;
            }
        }
        // What was handed over has served its purpose.
        if (startup) {
            startup->setPassword(QString());
            startup->setLoginToken(QString());
        }
        if (!loggedIn) {
            switch (accounts.getSetupState()) {
            case infLoginAccounts::SetupState::Unreadable:
                // Never fall back to the built-in account when the accounts
                // cannot be read.
                modStartupMessages::showAccountsUnreadableMessage(modFilePathsCommon::getAdminDBPath());
                shutdown(QString());
                return false;
            case infLoginAccounts::SetupState::NotSetUp:
                if (const AdminAccUserPtr admin = accounts.getUserAccount(QStringLiteral("Administrator"))) {
                    modApp::setAdminAccUser(admin);
                    break;
                }
                // The built-in account (with its groups) cannot be read: a
                // login decides, never an account without known rights.
                [[fallthrough]];
            case infLoginAccounts::SetupState::SetUp:
                if (!services().showLoginDialog || !services().showLoginDialog() || !isLoggedIn()) {
                    shutdown(QString());
                    return false;
                }
                break;
            }
        }
        runIgnoringFailure([] {
            if (const AppPrdsPtr prds = modApp::getAppPrds())
                prds->loadPrdUser();
        });
        return true;
    } catch (...) {
        rt::clearError();
        return false;
    }
}

void shutdown(const QString& formToKeep)
{
    runIgnoringFailure([&formToKeep] {
        QList<QPointer<QWidget>> forms;
        for (QWidget* w : QApplication::topLevelWidgets())
            forms.append(w);
        for (const QPointer<QWidget>& form : forms) {
            QCoreApplication::processEvents();
            // A form closed meanwhile (by another shut-down or its owner).
            if (!form || form->objectName() == formToKeep)
                continue;
            if (form->isVisible())
                form->close();
        }
    });
    runIgnoringFailure([] {
        if (services().closeAllHelp)
            services().closeAllHelp();
    });
    runIgnoringFailure([] { modBasicFileOperations::deleteTemporaryFiles(); });
    terminateApplication();
}

bool arePreferencesLoaded()
{
    const AppPrdsPtr prds = modApp::getAppPrds();
    return prds && prds->getPrdGlobal() && prds->getPrdLocal() && prds->getPrdUser();
}

} // namespace modMainCommon
