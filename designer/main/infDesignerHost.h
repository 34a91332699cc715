#pragma once
// What the designer main window asks of the layers above it: the state of
// the company file and the logged-in user's rights (the company layer), and
// the windows it opens that later layers build (property dialogs, page
// setup, print, records, templates, company commands, help). The programs
// install the implementation; a command the host cannot run yet is shown
// disabled with a tool tip that says so.
#include <QString>
#include <QStringList>

class QWidget;
class frmOUDoc;

class infDesignerHost {
public:
    static constexpr const char* serviceName = "infDesignerHost";
    virtual ~infDesignerHost() = default;

    struct Rights {
        bool hasRoles = false;
        bool design = false;
        bool companySetup = false;
        bool localSettings = false;
        bool print = false;
        bool setupDatabase = false;
        // Member of the built-in administrators' group.
        bool administrator = false;
    };

    virtual bool isCompanyLoaded() const = 0;
    virtual bool canConfigureCompany() const = 0;
    virtual Rights loggedInUserRights() const = 0;
    virtual QString loggedInUserName() const = 0;

    // The commands (action names of the main window) this host runs.
    virtual QStringList availableCommands() const = 0;
    // Runs one of them for the active document window (nullptr: none).
    virtual void runCommand(const QString& command, QWidget* owner, frmOUDoc* window) = 0;
    // The main window closed: the program shuts down.
    virtual void mainWindowClosed(const QString& formName) = 0;
};
