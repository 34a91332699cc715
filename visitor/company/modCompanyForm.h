#pragma once
// The company commands of a main window (File > Log Out and Exit; Admin >
// New, Open, Open Sample, Open Last, Close, Save As, Company Setup, Local
// Settings, User Accounts, Change Password) and its company status banner.
// Each saves the window's pending work first, runs the file operation or
// dialog, then has the window reload what depends on the company.
//
// After any change of company the logged-in account is read again from the
// new company: no password is kept to test it there, so a company whose
// accounts are set up asks for a login, and a cancelled login closes it.
#include <QString>
#include <cstdint>
#include <functional>

class QAction;
class QMenu;
class QMenuBar;
class QWidget;
class infCompanyForm;
class jMessage;

namespace modCompanyForm {

// Whether the program installed the dialogs the commands open (the
// company dialogs service); a command whose dialog is missing is not
// available.
bool hasCompanyDialogs();

bool logOut(infCompanyForm& form);
bool logInAgain(infCompanyForm& form);
bool exitCompanyForm(infCompanyForm& form);
bool createCompany(infCompanyForm& form);
bool openCompany(infCompanyForm& form, bool openSample, bool openLast);
bool closeCompany(infCompanyForm& form);
// Close Company as the user asks for it: refused (false, nothing closed)
// while a company is open that this user may neither set up nor configure.
bool closeCompanyCommand(infCompanyForm& form);
bool saveCompanyAs(infCompanyForm& form);
bool showCompanySetup(infCompanyForm& form);
bool showLocalSettings(infCompanyForm& form);
bool showUserAccounts(infCompanyForm& form);
bool changePassword(infCompanyForm& form);
// Manage Cardholder Groups for a user who may set up the company (checked
// here); true when the groups changed.
bool showCardSourceList(infCompanyForm& form, int32_t cardSourceID);
bool processMessageAction(infCompanyForm& form);
// The account setup invitation for the open company (at start-up and after
// a company was opened or created); accounts changed there are read again.
bool offerAccountSetup(infCompanyForm& form);
bool refreshCompanyStatusMessage(infCompanyForm& form);

// The Admin menu of those commands, as every visitor-desk window has it;
// each runs on the form, the window being the actions' context.
struct AdminMenu {
    QAction* newCompany = nullptr;
    QAction* openCompany = nullptr;
    QAction* openSample = nullptr;
    QAction* openLast = nullptr;
    QAction* closeCompany = nullptr;
    QAction* saveCompanyAs = nullptr;
    QAction* companySetup = nullptr;
    QAction* localSettings = nullptr;
    QAction* userAccounts = nullptr;
    QAction* changePassword = nullptr;
};
AdminMenu addAdminMenu(QMenuBar* bar, infCompanyForm& form, QWidget* window);

// The File menu every visitor-desk window has: Log Out, then Exit (Ctrl+W).
struct FileMenu {
    QAction* logOut = nullptr;
    QAction* exit = nullptr;
};
FileMenu addFileMenu(QMenuBar* bar, infCompanyForm& form, QWidget* window);
// The Help menu with the entries every visitor-desk window shares, Contents
// (F1) and Index; the window appends its own.
QMenu* addHelpMenu(QMenuBar* bar, QWidget* window);

bool checkCompanyStatus(jMessage& banner);
void setCompanyStatusMessage(jMessage& banner, const QString& text, int32_t actionCode);

} // namespace modCompanyForm
