#include "app/clsDesignerHost.h"

#include "app/modMainCommon.h"
#include "designer/docwindow/frmOUDoc.h"
#include "designer/main/modDesignerUIState.h"
#include "dialogs/preferences/frmOptions.h"
#include "shell/databases/clsAdminAccUser.h"
#include "shell/help/frmAbout.h"
#include "shell/help/modHelp.h"
#include "shell/help/modHelpTopics.h"
#include "shell/startup/modProductLabelCommon.h"
#include "shell/update/frmSoftwareUpdate.h"
#include "texts/infMessageBox.h"
#include "texts/modCLShare.h"
#include "shell/startup/modApp.h"
#include "designer/main/frmMain.h"
#include "templates/properties/frmDocumentProperties.h"
#include "templates/welcome/modWelcomeLauncher.h"
#include "data/session/clsZDOSession.h"
#include "records/clsRecordsWindow.h"
#include "texts/modL10.h"
#include "visitor/windows/modVisitorWindows.h"

bool clsDesignerHost::isCompanyLoaded() const { return modApp::getAdminDB() != nullptr; }

bool clsDesignerHost::canConfigureCompany() const
{
    const Rights r = loggedInUserRights();
    return isCompanyLoaded() && (r.companySetup || r.localSettings);
}

infDesignerHost::Rights clsDesignerHost::loggedInUserRights() const
{
    Rights r;
    const AdminAccUserPtr user = modApp::getAdminAccUser();
    if (!user || user->isBlank())
        return r;
    const bool builtIn = user->getIsBuiltIn();
    r.hasRoles = true;
    r.design = true;
    r.administrator = modDesignerUIState::isAdministratorsGroup(QStringLiteral("Administrators"), builtIn);
    r.companySetup = r.administrator;
    r.localSettings = r.administrator;
    return r;
}

QString clsDesignerHost::loggedInUserName() const
{
    const AdminAccUserPtr user = modApp::getAdminAccUser();
    return user ? user->getUserName() : QString();
}

QStringList clsDesignerHost::availableCommands() const
{
    return {QStringLiteral("mnuOptions"),       QStringLiteral("HelpContents"),     QStringLiteral("HelpIndex"),
            QStringLiteral("HelpSearch"),       QStringLiteral("HelpWhatsNew"),     QStringLiteral("HelpExamples"),
            QStringLiteral("HelpShortcutKeys"), QStringLiteral("HelpContactUs"),    QStringLiteral("HelpUpdates"),
            QStringLiteral("HelpAbout"),        QStringLiteral("EditProperties"),   QStringLiteral("FileNew"),
            QStringLiteral("Welcome"),          QStringLiteral("mnuDocumentProperties"), QStringLiteral("mnuDBSetup"),
            QStringLiteral("mnuAdminUserAccounts")};
}

void clsDesignerHost::runCommand(const QString& command, QWidget* owner, frmOUDoc* window)
{
    if (command == QLatin1String("mnuDBSetup")) {
        // The records of the design's table, in the record editor; binding
        // a design to a database comes with the data-source windows.
        if (!window)
            return;
        auto* session = dynamic_cast<clsZDOSession*>(window->getDocumentData()->getZDOSession().get());
        if (!(session && clsRecordsWindow().showRecords(session, owner)))
            modCLShare::showMessage(modL10::tr(QStringLiteral("This design is not bound to a database table yet. "
                                                              "Open a design that is, to set up and edit its records.")),
                                    mb::OKOnly | mb::Information, QString(), false);
    } else if (command == QLatin1String("mnuAdminUserAccounts")) {
        // The windows check the user's right to manage accounts themselves.
        modVisitorWindows::showUserAccounts(owner, 0);
    } else if (command == QLatin1String("EditProperties")) {
        if (window)
            window->editObjectProperties();
    } else if (command == QLatin1String("mnuDocumentProperties")) {
        frmDocumentProperties::showDocumentPropertiesDialog(window, owner);
    } else if (command == QLatin1String("FileNew")) {
        modWelcomeLauncher::showNewDocumentDialog(qobject_cast<frmMain*>(owner));
    } else if (command == QLatin1String("Welcome")) {
        modWelcomeLauncher::showWelcomeDialog(qobject_cast<frmMain*>(owner), true);
    } else if (command == QLatin1String("mnuOptions")) {
        frmOptions dialog(owner);
        dialog.exec();
    } else if (command == QLatin1String("HelpContents")) {
        modHelp::showHelpContents();
    } else if (command == QLatin1String("HelpIndex")) {
        modHelp::showHelpIndex();
    } else if (command == QLatin1String("HelpSearch")) {
        modHelp::F1Search();
    } else if (command == QLatin1String("HelpWhatsNew")) {
        modHelp::showHelpTopic(modHelpTopics::kWhatsNewTopic);
    } else if (command == QLatin1String("HelpExamples")) {
        modHelp::showHelpTopic(modHelpTopics::kExamplesTopic);
    } else if (command == QLatin1String("HelpShortcutKeys")) {
        modHelp::showHelpTopic(modHelpTopics::kShortcutKeysTopic);
    } else if (command == QLatin1String("HelpContactUs")) {
        // The maker's address is data: shown as it stands.
        modCLShare::showMessage(modProductLabelCommon::getMakerContactText(), mb::OKOnly | mb::Information, QString(),
                                false);
    } else if (command == QLatin1String("HelpUpdates")) {
        frmSoftwareUpdate dialog(owner);
        dialog.exec();
    } else if (command == QLatin1String("HelpAbout")) {
        frmAbout dialog(owner);
        dialog.exec();
    }
}

void clsDesignerHost::mainWindowClosed(const QString& formName) { modMainCommon::shutdown(formName); }
