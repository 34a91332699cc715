#include "templates/welcome/modWelcomeLauncher.h"

#include "designer/docwindow/frmOUDoc.h"
#include "data/session/clsZDOSession.h"
#include "designer/main/frmMain.h"
#include "shell/preferences/clsAdminPrdUser.h"
#include "shell/startup/modApp.h"
#include "templates/catalogue/clsTemplateDB.h"
#include "templates/welcome/frmWelcome.h"

namespace modWelcomeLauncher {
namespace {

QStringList recentFiles()
{
    const auto user = modApp::getPrdUser();
    return user ? user->getRecentFiles() : QStringList();
}

bool showBuilt(frmMain* main, const frmWelcome& form)
{
    const auto document = form.getNewDocument();
    frmOUDoc* window = document ? main->addDocumentWindow(*document, true) : nullptr;
    // The window's document holds a copy of the wizard's session, which
    // copies where the data is but not the open connection: the copy is
    // connected and its records read now, so that the design's data is
    // there for the first command that asks (Image from database's
    // columns, the record list), as it is for the wizard's own session.
    if (window)
        if (const auto session = window->getDocumentData()->getZDOSession())
            session->synchronize(true);
    // The stock, database, fields and password chosen are the user's work:
    // closing the new design asks to save it.
    if (window)
        window->markNeedToSave();
    main->refreshUIControls();
    return window != nullptr;
}

} // namespace

bool showNewDocumentDialog(frmMain* main)
{
    if (!main)
        return false;
    frmWelcome form(clsTemplateDB::getApplicationCatalogue(), main);
    form.initializeUIForNewDocumentType();
    form.exec();
    return form.getExitStatus() && showBuilt(main, form);
}

bool showWelcomeDialog(frmMain* main, bool offerStartUpOption)
{
    if (!main)
        return false;
    frmWelcome form(clsTemplateDB::getApplicationCatalogue(), main);
    form.fillRecentFilesList(recentFiles());
    form.showStartUpOption(offerStartUpOption);
    // The open dialog's Cancel brings the welcome screen back.
    for (;;) {
        form.exec();
        if (!form.getExitStatus())
            return false;
        switch (form.getSelection()) {
        case frmWelcome::CreateNew:
            return showBuilt(main, form);
        case frmWelcome::OpenExisting:
            if (main->openExistingDocument(QString(), QString()))
                return true;
            break;
        case frmWelcome::OpenRecent: {
            QString path = form.getRecentFileName();
            path.replace(QStringLiteral("&&"), QStringLiteral("&"));
            if (!path.isEmpty() && main->openFile(path))
                return true;
            break;
        }
        case frmWelcome::OpenSample:
            if (main->openSampleDocuments())
                return true;
            break;
        }
    }
}

} // namespace modWelcomeLauncher
