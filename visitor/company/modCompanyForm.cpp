#include "visitor/company/modCompanyForm.h"
#include "widgets/kit/modPermission.h"

#include "visitor/company/infCompanyDialogs.h"
#include "texts/modServices.h"

#include "core/helpers/clsMousePointer.h"
#include "shell/databases/infLoginAccounts.h"
#include "shell/databases/modPasswordHash.h"
#include "shell/help/modHelp.h"
#include "shell/startup/frmLogin.h"
#include "shell/startup/modApp.h"
#include "texts/infMessageBox.h"
#include "texts/modCLShare.h"
#include "texts/modCaptionsCommon.h"
#include "texts/modMessages.h"
#include "visitor/accounts/modAdminAccRoles.h"
#include "visitor/company/infCompanyForm.h"
#include "visitor/company/modCompanyRights.h"
#include "visitor/company/modFileCompany.h"
#include "widgets/controls/jMessage.h"

#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>

namespace modCompanyForm {
namespace {

// The command's right; when the company's server does not answer, the
// refusal says so (a right cannot be read then, and none is missing).
bool isAllowedOrSayUnreachable(modCompanyRights::Right right)
{
    if (modCompanyRights::isAllowed(right))
        return true;
    // A command refused says why: the company cannot be reached, or the
    // user may not run it (its menu item may be shown to the company's
    // setup, and a banner's button reaches it too).
    const QString unreachable = modCompanyRights::companyUnreachableText();
    if (!unreachable.isEmpty())
        modCLShare::showMessage(unreachable, mb::OKOnly | mb::Exclamation, QString(), false);
    else if (modCompanyRights::isUserLoggedIn())
        modPermission::showNotPermitted();
    return false;
}

QAction* addCommand(QMenu* menu, QWidget* window, const char* name, const char* text, std::function<void()> run)
{
    QAction* a = menu->addAction(QString::fromUtf8(text));
    a->setObjectName(QString::fromLatin1(name));
    QObject::connect(a, &QAction::triggered, window, std::move(run));
    return a;
}

infCompanyDialogs* dialogs() { return modServices::Service<infCompanyDialogs>::find(); }

bool defaultLogin()
{
    frmLogin dialog;
    dialog.exec();
    return dialog.getExitStatus();
}

bool runLogin()
{
    return dialogs() ? dialogs()->login() : defaultLogin();
}

class WaitCursor {
public:
    WaitCursor() { m_pointer.showWaitingState(); }
    ~WaitCursor() { m_pointer.restorePreviousState(); }

private:
    clsMousePointer m_pointer;
};

// Makes the account of the newly opened company the logged-in one. The
// copy made by Save As holds the same accounts, so the same user name is
// looked up there; in any other company the same user name without a
// password stays logged in, else the built-in administrator while its
// accounts are not set up, and a login is asked for otherwise.
bool adoptAccount(infCompanyForm& form, bool sameAccounts)
{
    infLoginAccounts& accounts = modLoginAccounts::service();
    const AdminAccUserPtr current = modApp::getAdminAccUser();
    // Read now: the user object is the program's own, which the account
    // set below is copied into.
    const bool wasLoggedIn = current && !current->isBlank();
    if (sameAccounts && current && !current->isBlank()) {
        if (const AdminAccUserPtr user = accounts.getUserAccount(current->getUserName())) {
            modApp::setAdminAccUser(user);
            return true;
        }
    }
    // The same user name goes on logged in in the new company where the
    // password given at login verifies there, or no password does: a login
    // there would ask for nothing more. The typed password is not kept, so
    // it is known to verify where the account holds the very salted hash
    // the user logged in with (the company file opened again, or a copy of
    // it). Otherwise only an account whose stored password is empty is
    // tried, so that a user with another password there is not counted a
    // failed log-on; the log-on check itself still refuses a locked name.
    if (!sameAccounts && current && !current->isBlank()) {
        const QString name = current->getUserName();
        const AdminAccUserPtr there = accounts.getUserAccount(name);
        const bool loginPasswordThere = there && !current->getPassword().isEmpty()
                                        && there->getPassword() == current->getPassword();
        if (there
            && (loginPasswordThere
                || (modPasswordHash::verifyPassword(QString(), there->getPassword())
                    && accounts.checkLogOn(name, QString()).valid))) {
            modApp::setAdminAccUser(there);
            if (const AppPrdsPtr prds = modApp::getAppPrds())
                prds->loadPrdUser();
            return true;
        }
    }
    if (accounts.getSetupState() == infLoginAccounts::SetupState::NotSetUp) {
        if (const AdminAccUserPtr admin = accounts.getUserAccount(QStringLiteral("Administrator"))) {
            modApp::setAdminAccUser(admin);
            if (const AppPrdsPtr prds = modApp::getAppPrds())
                prds->loadPrdUser();
            return true;
        }
    }
    modApp::setAdminAccUser(nullptr);
    // A user who was logged in is told that the company does not take the
    // account; with nobody logged in there is no account to refuse, and
    // the login is what comes next.
    if (wasLoggedIn)
        modMessages::showNoCompanyAccessMessage();
    if (logInAgain(form))
        return true;
    closeCompany(form);
    return false;
}

} // namespace

bool hasCompanyDialogs() { return dialogs() != nullptr; }

bool logInAgain(infCompanyForm& form)
{
    form.hideUI();
    modApp::setAdminAccUser(nullptr);
    if (!runLogin() || !modCompanyRights::isUserLoggedIn())
        return false;
    if (const AppPrdsPtr prds = modApp::getAppPrds())
        prds->loadPrdUser();
    form.reloadForm();
    return true;
}

bool logOut(infCompanyForm& form)
{
    if (!form.saveData())
        return false;
    // What the user who leaves chose in the session (grids, recent designs,
    // the last barcode) is written now: the login reads the next user's
    // record into the one held, in place of it.
    if (const AppPrdsPtr prds = modApp::getAppPrds())
        prds->savePrds();
    if (logInAgain(form))
        return true;
    exitCompanyForm(form);
    return false;
}

bool exitCompanyForm(infCompanyForm& form)
{
    form.exitForm();
    return true;
}

// Opening, creating or closing a company file while one is open is for
// the users who may configure it; with none open anybody may start one.
static bool mayChangeCompanyFile()
{
    return !modFileCompany::isCompanyLoaded() || modFileCompany::canConfigureCompany();
}

bool createCompany(infCompanyForm& form)
{
    // A new company logs its creator in as its administrator: while a
    // company is open that needs the right to set it up.
    if (modFileCompany::isCompanyLoaded() && !isAllowedOrSayUnreachable(modCompanyRights::Right::CompanySetup))
        return false;
    if (!form.saveData())
        return false;
    if (!modFileCompany::createCompanyFile())
        return false;
    if (!adoptAccount(form, false))
        return false;
    if (modMessages::confirmSetupNewCompany())
        showCompanySetup(form);
    form.reloadUI();
    offerAccountSetup(form);
    return true;
}

bool openCompany(infCompanyForm& form, bool openSample, bool openLast)
{
    WaitCursor wait;
    // The company is open already: its session goes on for the user who
    // logged in to it, and for nobody else: with nobody logged in (a login
    // was cancelled or refused, or the account went) a login decides, and
    // a cancelled one closes the company.
    if (openLast && modFileCompany::isCompanyLoaded()) {
        if (modCompanyRights::isUserLoggedIn()) {
            form.reloadUI();
            return true;
        }
        if (logInAgain(form))
            return true;
        closeCompany(form);
        return false;
    }
    if (!mayChangeCompanyFile())
        return false;
    if (!form.saveData())
        return false;
    const bool opened = openLast ? modFileCompany::openLastCompanyFile()
        : openSample             ? modFileCompany::openSampleCompanyFile()
                                 : modFileCompany::browseAndOpenCompanyFile();
    if (!opened)
        return false;
    if (!adoptAccount(form, false))
        return false;
    form.reloadUI();
    offerAccountSetup(form);
    return true;
}

bool closeCompany(infCompanyForm& form)
{
    WaitCursor wait;
    form.saveData();
    const bool result = modFileCompany::closeCompanyFile();
    form.hideUI();
    return result;
}

bool closeCompanyCommand(infCompanyForm& form)
{
    if (!mayChangeCompanyFile())
        return false;
    return closeCompany(form);
}

bool saveCompanyAs(infCompanyForm& form)
{
    // The copy holds every account with its password hash.
    if (!isAllowedOrSayUnreachable(modCompanyRights::Right::CompanySetup))
        return false;
    WaitCursor wait;
    if (!form.saveData())
        return false;
    if (!modFileCompany::saveCompanyFileAs())
        return false;
    if (!adoptAccount(form, true))
        return false;
    form.reloadUI();
    return true;
}

bool showCompanySetup(infCompanyForm& form)
{
    if (!dialogs() || !isAllowedOrSayUnreachable(modCompanyRights::Right::CompanySetup))
        return false;
    if (!form.saveData() || !dialogs()->companySetup())
        return false;
    form.reloadUI();
    return true;
}

bool showLocalSettings(infCompanyForm& form)
{
    if (!dialogs() || !isAllowedOrSayUnreachable(modCompanyRights::Right::LocalSettings))
        return false;
    if (!form.saveData() || !dialogs()->localSettings())
        return false;
    form.reloadUI();
    return true;
}

bool offerAccountSetup(infCompanyForm& form)
{
    if (!dialogs() || !modFileCompany::isCompanyLoaded())
        return false;
    return dialogs()->offerAccountSetup([&form](bool changed) {
        if (!changed)
            return;
        // Changed roles or a removed account take effect at once.
        if (!modAdminAccRoles::reloadLoggedInUser() && !logInAgain(form)) {
            closeCompany(form);
            return;
        }
        form.reloadUI();
    });
}

bool showUserAccounts(infCompanyForm& form)
{
    if (!dialogs() || !isAllowedOrSayUnreachable(modCompanyRights::Right::UserAccounts))
        return false;
    if (!form.saveData())
        return false;
    const AdminAccUserPtr user = modApp::getAdminAccUser();
    dialogs()->userAccounts(user ? user->getUserID() : 0);
    // Changed roles or a removed account take effect at once.
    if (!modAdminAccRoles::reloadLoggedInUser() && !logInAgain(form)) {
        closeCompany(form);
        return false;
    }
    form.reloadUI();
    return true;
}

bool changePassword(infCompanyForm&)
{
    return dialogs() && modCompanyRights::isUserLoggedIn() && dialogs()->changePassword();
}

bool showCardSourceList(infCompanyForm& form, int32_t cardSourceID)
{
    if (!dialogs() || !isAllowedOrSayUnreachable(modCompanyRights::Right::CompanySetup))
        return false;
    if (!form.saveData() || !dialogs()->cardSourceList(cardSourceID))
        return false;
    form.reloadUI();
    return true;
}

bool processMessageAction(infCompanyForm& form)
{
    jMessage* banner = form.getMessageX();
    if (!banner)
        return false;
    if (banner->getActionCode() == 1)
        showCompanySetup(form);
    else if (banner->getActionCode() == 2)
        showLocalSettings(form);
    return false;
}

bool refreshCompanyStatusMessage(infCompanyForm& form)
{
    jMessage* banner = form.getMessageX();
    const bool ready = banner && checkCompanyStatus(*banner);
    form.showMessageUI(!ready);
    return ready;
}

bool checkCompanyStatus(jMessage& banner)
{
    QString text;
    int32_t code = 0;
    if (modFileCompany::getCompanyReadiness(text, code))
        return true;
    setCompanyStatusMessage(banner, text, code);
    return false;
}

void setCompanyStatusMessage(jMessage& banner, const QString& text, int32_t actionCode)
{
    banner.setButtonCaption(actionCode == 1 ? modCaptionsCommon::getCaptionCompanySetupButton()
                                            : modCaptionsCommon::getCaptionLocalSettingsButton());
    banner.setActionCode(actionCode);
    banner.setMessage(QString(), text);
    banner.setKvqShowButton(actionCode != 0);
}

AdminMenu addAdminMenu(QMenuBar* bar, infCompanyForm& form, QWidget* window)
{
    QMenu* admin = bar->addMenu(QStringLiteral("&Admin"));
    const auto add = [admin, window](const char* name, const char* text, std::function<void()> run) {
        return addCommand(admin, window, name, text, std::move(run));
    };
    infCompanyForm* f = &form;
    AdminMenu m;
    m.newCompany = add("mnuNewCompany", "&New Company...", [f] { createCompany(*f); });
    m.openCompany = add("mnuOpenCompany", "&Open Company...", [f] { openCompany(*f, false, false); });
    m.openSample = add("mnuOpenSample", "Open Sa&mple Company...", [f] { openCompany(*f, true, false); });
    m.openLast = add("mnuOpenLast", "Open &Last Company...", [f] { openCompany(*f, false, true); });
    m.closeCompany = add("mnuCloseCompany", "&Close Company", [f] { closeCompanyCommand(*f); });
    m.saveCompanyAs = add("mnuSaveCompanyAs", "&Save Company As...", [f] { saveCompanyAs(*f); });
    admin->addSeparator();
    m.companySetup = add("mnuCompanySetup", "Company S&etup...", [f] { showCompanySetup(*f); });
    m.localSettings = add("mnuLocalSettings", "Loc&al Settings...", [f] { showLocalSettings(*f); });
    m.userAccounts = add("mnuUserAccounts", "&User Accounts...", [f] { showUserAccounts(*f); });
    m.changePassword = add("mnuChangePassword", "Change &Password...", [f] { changePassword(*f); });
    return m;
}

FileMenu addFileMenu(QMenuBar* bar, infCompanyForm& form, QWidget* window)
{
    QMenu* file = bar->addMenu(QStringLiteral("&File"));
    infCompanyForm* f = &form;
    FileMenu m;
    m.logOut = addCommand(file, window, "mnuLogOut", "Log &Out", [f] { logOut(*f); });
    file->addSeparator();
    m.exit = addCommand(file, window, "mnuExit", "E&xit", [f] { exitCompanyForm(*f); });
    m.exit->setShortcut(QKeySequence(QStringLiteral("Ctrl+W")));
    return m;
}

QMenu* addHelpMenu(QMenuBar* bar, QWidget* window)
{
    QMenu* help = bar->addMenu(QStringLiteral("&Help"));
    addCommand(help, window, "mnuHelpContents", "&Contents...", [] { modHelp::showHelpContents(); })
        ->setShortcut(QKeySequence(Qt::Key_F1));
    addCommand(help, window, "mnuHelpIndex", "&Index...", [] { modHelp::showHelpIndex(); });
    return help;
}

} // namespace modCompanyForm
