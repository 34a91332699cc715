#pragma once
// Ends a program a test started and forgets what the run was given, so that
// the next registerProgram() and Main() (or startup()) begin a new run on
// the same application data, as the user starting the program again does.
#include "app/modMainCommon.h"
#include "app/modMainTessarySuite.h"
#include "designer/docwindow/frmOUDoc.h"
#include "designer/main/frmMain.h"
#include "shell/startup/modProductBuildCommon.h"
#include "visitor/company/modFileCompany.h"

#include <QString>

namespace programRun {

// What a test gave the run besides its build and its build hooks (which
// are always forgotten), to be forgotten as well.
enum Given : unsigned {
    BuildAndHooks = 0,
    ShellServices = 1u << 0, // the login, splash screen and other shell services
    CompanyBrowser = 1u << 1, // the company file browser's answers
    CommandLine = 1u << 2, // the designer's command line and the designs it named
};

// Forgets the run's build, its build hooks and what `given` names; the
// program is already ended.
inline void forget(unsigned given = BuildAndHooks)
{
    modMainCommon::setBuildHooks({});
    if (given & ShellServices)
        modMainCommon::setShellServices({});
    if (given & CompanyBrowser)
        modFileCompany::setBrowser({});
    if (given & CommandLine) {
        modMainTessarySuite::setCommandLine({});
        frmMain::setCommandLineDocuments({});
    }
    modProductBuildCommon::resetBuild();
}

// Ends the running program (its windows closed, its application object
// gone), then forgets as forget() does.
inline void end(unsigned given = BuildAndHooks)
{
    modMainCommon::shutdown(QString());
    forget(given);
}

// The designer's open designs taken as saved, so that its end asks nothing
// (an unsaved design's question would open a Save As dialog nobody answers).
inline void takeOpenDesignsAsSaved()
{
    if (frmMain* designer = frmMain::instance())
        for (frmOUDoc* document : designer->documentWindows())
            document->markSaved();
}

// The running program ended and the one `registerProgram` registers started
// again through Main(); false when it does not start.
inline bool restart(void (*registerProgram)(), unsigned given = BuildAndHooks)
{
    end(given);
    registerProgram();
    return modMainCommon::Main();
}

} // namespace programRun
