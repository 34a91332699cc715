#pragma once
// The start-up and shut-down that frame every run of both programs. What
// differs between the programs lies behind the build hooks, which each
// program's start-up module registers; what the layers add (help, splash
// screen, shared tables) is set with setShellServices.
//
// The program has no loop of its own: Main returns after the main window is
// shown, the Qt event loop drives the windows, and the program ends when its
// last window closes. The main window's close handling calls shutdown with
// its own object name.
#include <QString>
#include <QStringList>
#include <functional>

class QWidget;

namespace modMainCommon {

struct BuildHooks {
    std::function<bool()> initializeAppSpecific;
    std::function<void()> terminateAppSpecific;
    std::function<void()> runStartupHook;
    // The main window's work that needs no font (reading its pictures),
    // done before loadAppSpecificComponents while the font thread may still
    // read the font configuration.
    std::function<void()> prepareAppSpecificComponents;
    // The main window waits for the font configuration itself, before its
    // first text (its menus and bars need no font), and every other way of
    // loadAppSpecificComponents before it shows a text; otherwise it is
    // waited for before loadAppSpecificComponents.
    bool windowAwaitsFonts = false;
    // Opens the main window; shuts the program down itself when it cannot.
    std::function<void()> loadAppSpecificComponents;
    std::function<QWidget*()> getMainWindow;
    std::function<QStringList()> getAppSpecificRequiredFiles;
};

struct ShellServices {
    std::function<void()> closeAllHelp;
    std::function<void()> showSplashScreen;
    // Shows the login dialog; true when it made an account the logged-in
    // user. Default: frmLogin.
    std::function<bool()> showLoginDialog;
    // Barcode, PDF417 and font tables and the scratch pictures; each
    // failure is the table's own.
    std::function<void()> initializeTables;
    // The ID-scanner objects and the scratch pictures.
    std::function<void()> releaseTables;
};

void setBuildHooks(BuildHooks hooks);
const BuildHooks& buildHooks();
// The build's main window; nullptr before it opens or without a build.
QWidget* mainWindow();
// Members left empty keep their default (nothing, or frmLogin for the login).
void setShellServices(ShellServices services);

// The entry point: start-up, then the build's main window. True when the
// program runs on (a window is open); an error that reaches it is shown as
// its number, ":  " and its description.
bool Main();
// True when the main window may open; on false the program is shut down.
bool startup();
// Closes every top-level window but the one of that object name (empty:
// all), closes help, deletes this user's temporary files and releases the
// application object, saving the preferences. Safe to run again.
void shutdown(const QString& formToKeep);

bool initApplication();
void terminateApplication();
bool initCommon();
void terminateCommon(bool savePreferences);
void runBuildStartupHook();
void showSplashScreen();
void loadAppSpecificComponents();
bool checkPrerequisites();
bool logIn();
bool arePreferencesLoaded();

} // namespace modMainCommon
