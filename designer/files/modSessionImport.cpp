/*
 * Takes the data session out of another design file: the user picks a file, it is read into a
 * temporary document, and that document's session is handed back. A null result means cancelled,
 * unreadable or without a session.
 */
#include "designer/files/modSessionImport.h"

#include "data/session/clsZDOSession.h"
#include "document/clsDocument.h"
#include "document/modDocumentFile.h"
#include "platform/runtime/rtError.h"
#include "shell/filedialogs/modCommonDialog.h"
#include "texts/modCLShare.h"
#include "texts/modCatalogue.h"
#include "texts/modZDOTextsKeys.h"

#include <stdexcept>

namespace modSessionImport {

std::shared_ptr<clsZDOSession> XtractZDOSessionFromFile(const QString& path)
{
    try {
        clsDocument document;
        if (!modDocumentFile::openDocument(document, path))
            return nullptr;
        auto session = document.getZDOSession();
        // Thrown so that a missing session shares the report below with exceptions from reading; a
        // plain false from openDocument returns without that report.
        if (!session)
            throw std::runtime_error("no data session");
        return session;
    } catch (const std::exception&) {
        modCLShare::reportError(QStringLiteral("XtractZDOSessionFromFile"), rt::errObjectNotSet);
        return nullptr;
    }
}

std::shared_ptr<clsZDOSession> importZDOSessionFromAnotherFile(QWidget* parent)
{
    const auto chosen = modCommonDialog::browseForDesignFiles(
        QString(), modCatalogue::text(modZDOTexts::key::importDatabaseSettingsTitle), parent, false);
    if (!chosen || chosen->count() < 1)
        return nullptr;
    // The list counts from 1, and just its first file is used.
    return XtractZDOSessionFromFile(chosen->item(1));
}

} // namespace modSessionImport
