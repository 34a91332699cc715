/*
 * Runs each dialog modally and turns its outcome into a plain yes or no for the caller; an
 * exception is reported and counts as no change.
 */
#include "records/source/modZDOSourceDialogs.h"

#include "data/sources/modZDODBTypeOleODBC.h"
#include "records/source/frmZDODSNAdmin.h"
#include "records/source/frmZDODataLink.h"
#include "texts/modCLShare.h"

#include <exception>

namespace modZDOSourceDialogs {

bool showDSNAdmin(QWidget* parent)
{
    try {
        frmZDODSNAdmin dialog(parent);
        dialog.exec();
        // Asked however the dialog was closed, since its changes do not depend on an accept.
        return dialog.getChanged();
    } catch (const std::exception& e) {
        modCLShare::reportCaught(QStringLiteral("showDSNAdmin"), &e);
    }
    return false;
}

bool showOleDBPrompt(QWidget* parent, QString& connectionString)
{
    try {
        frmZDODataLink dialog(parent);
        dialog.setConnectionString(connectionString);
        if (dialog.exec() != QDialog::Accepted)
            return false;
        const QString edited = dialog.getConnectionString();
        // The dialog rebuilds the text from its rows, so the spelling can differ with nothing
        // edited. An OK without a real change returns false and leaves the caller's string alone.
        if (modZDODBTypeOleODBC::isSameConnectionString(edited, connectionString))
            return false;
        connectionString = edited;
        return true;
    } catch (const std::exception& e) {
        modCLShare::reportCaught(QStringLiteral("showOleDBPrompt"), &e);
    }
    return false;
}

} // namespace modZDOSourceDialogs
