#include "records/source/modDataSourceDialogs.h"

#include "data/command/clsZDOCommand.h"
#include "data/session/clsZDOSession.h"
#include "data/sources/clsZDOAddress.h"
#include "document/clsDocument.h"
#include "records/source/frmDBSetup.h"
#include "records/source/frmDBSource.h"
#include "records/source/frmZDOAuthentication.h"
#include "texts/infMessageBox.h"
#include "texts/modCLShare.h"
#include "visitor/accounts/modAdminAccRoles.h"
#include "widgets/kit/modPermission.h"

#include <exception>

namespace modDataSourceDialogs {

bool maySetUpDataSource()
{
    try {
        return modAdminAccRoles::isAllowed(Role::SetupDBSource);
    } catch (...) {
        return false;
    }
}

bool showDatabaseSourceDialog(const std::shared_ptr<clsDocument>& document, QWidget* owner)
{
    if (!document || !document->getZDOSession())
        return false;
    if (!maySetUpDataSource()) {
        modPermission::showNotPermitted();
        return false;
    }
    // The control may hand the document a session before Ok (import):
    // Cancel puts this copy back.
    auto saved = std::make_shared<clsZDOSession>();
    saved->assignObject(document->getZDOSession().get());
    try {
        frmDBSource dialog(owner);
        dialog.intializeZDOSession(document);
        dialog.exec();
        if (dialog.getExitStatus()) {
            // The ticks name records by their places in the records they
            // were made on: another source or table has other records at
            // those places, never picked for printing.
            const clsZDOSession* now = document->getZDOSession().get();
            if (now && (!now->getAddress()->hasSameDataSource(saved->getAddress())
                        || now->getCommand()->getLinkedTable() != saved->getCommand()->getLinkedTable()))
                if (const auto ticks = now->getPrintSelection())
                    ticks->clear();
            return true;
        }
        document->setZDOSession(saved);
        return dialog.hasAssociatedTableChanged();
    } catch (const std::exception& e) {
        modCLShare::reportCaught(QStringLiteral("modDataSourceDialogs.showDatabaseSourceDialog"), &e);
    }
    document->setZDOSession(saved);
    return false;
}

void showDatabaseSetupDialog(const std::shared_ptr<clsDocument>& document, QWidget* owner, bool* sourceChanged,
                             bool* viewChanged)
{
    if (!document)
        return;
    // Any user may browse the records; each command of the window that
    // changes the source checks the right to set one up.
    try {
        frmDBSetup window(owner);
        window.initializeEditor(document, true, true, true, false);
        window.exec();
        if (sourceChanged)
            *sourceChanged = window.isSourceChanged();
        if (viewChanged)
            *viewChanged = window.isRecordViewChanged() || window.isPrintSelectionChanged();
    } catch (const std::exception& e) {
        modCLShare::reportCaught(QStringLiteral("modDataSourceDialogs.showDatabaseSetupDialog"), &e);
    }
}

void showZDOAuthenticationDialog(clsZDOSession* session, QWidget* owner)
{
    if (!session)
        return;
    try {
        frmZDOAuthentication dialog(owner);
        dialog.intializeZDOSession(session);
        dialog.exec();
    } catch (const std::exception& e) {
        modCLShare::reportCaught(QStringLiteral("modDataSourceDialogs.showZDOAuthenticationDialog"), &e);
    }
}

} // namespace modDataSourceDialogs
