/*
 * Opens the schema dialogs modally and carries their results back to the caller. Each launcher
 * first tests its arguments, then runs its dialog inside launch, which checks the user's right and
 * turns an exception into a reported false. Results are copied out of the dialog after exec and
 * before it is destroyed at the end of the body, so false leaves the caller's entry, joins or
 * table name as they were.
 */
#include "records/schema/modSchemaDialogs.h"

#include "core/collections/clsItemDesc.h"
#include "data/catalog/clsZDOSchema.h"
#include "data/session/clsZDOSession.h"
#include "document/clsDocument.h"
#include "records/schema/frmZDOSchema.h"
#include "records/schema/frmZDOSchemaJoin.h"
#include "records/schema/frmZDOSchemaJoinList.h"
#include "records/schema/frmLinkedTable.h"
#include "records/source/modDataSourceDialogs.h"
#include "texts/modCLShare.h"
#include "widgets/kit/modPermission.h"

#include <exception>
#include <functional>

namespace modSchemaDialogs {

namespace {

// Every launcher here changes the data source's setup: the user's right is
// checked first, and a failure is reported under the launcher's name.
bool launch(const char* location, const std::function<bool()>& body)
{
    if (!modDataSourceDialogs::maySetUpDataSource()) {
        modPermission::showNotPermitted();
        return false;
    }
    try {
        return body();
    } catch (const std::exception& e) {
        modCLShare::reportCaught(QString::fromLatin1(location), &e);
    }
    // Reached after a caught exception: the caller sees the same false as for a cancelled dialog.
    return false;
}

} // namespace

bool showSchemaJoinDialog(clsZDOSession* session, const clsItemDescList* existing, clsItemDesc& entry,
                          const QString& proposedName, QWidget* owner)
{
    // Missing arguments end the call quietly, before the user's right is checked, so no message
    // appears for them.
    if (!session || !session->getSchema() || !existing)
        return false;
    return launch("modSchemaDialogs.showSchemaJoinDialog", [&] {
        frmZDOSchemaJoin dialog(owner);
        clsItemDesc shown;
        // The dialog gets a copy, and the proposed name goes into that copy alone. On Cancel the
        // caller's entry therefore still has its empty name.
        shown.assignObject(entry);
        if (shown.getName().isEmpty())
            shown.setName(proposedName);
        dialog.initializeDialog(session, existing, shown);
        dialog.exec();
        if (!dialog.getExitStatus())
            return false;
        entry.assignObject(dialog.getItemDesc());
        return true;
    });
}

bool showManageCustomJoinsDialog(const std::shared_ptr<clsDocument>& document, QWidget* owner)
{
    if (!document || !document->getZDOSession())
        return false;
    return launch("modSchemaDialogs.showManageCustomJoinsDialog", [&] {
        clsZDOSession* session = document->getZDOSession().get();
        clsZDOSchema* schema = session->getSchema();
        if (!schema)
            return false;
        frmZDOSchemaJoinList dialog(owner);
        const QString linked = session->getCommand()->getLinkedTable();
        // The linked table is passed twice: as the join to select at first, and as the one whose
        // edit or deletion is to be noticed.
        dialog.initializeDialog(session, dynamic_cast<const clsZDOSchemaJoinList*>(schema->getJoinSources()), linked,
                                linked);
        dialog.exec();
        if (!dialog.getExitStatus())
            return false;
        // getSchemaJoinList returns a reference into the dialog's control, so the schema has to
        // take the list while the dialog still exists.
        schema->setJoinSources(&dialog.getSchemaJoinList());
        return true;
    });
}

bool showZDOSchemaDialog(const std::shared_ptr<clsDocument>& document, QString& tableName,
                         bool suppressLinkedMessages, bool* associatedChanged, QWidget* owner)
{
    if (!document || !document->getZDOSession())
        return false;
    // The lists create, rename and drop tables in the database itself.
    return launch("modSchemaDialogs.showZDOSchemaDialog", [&] {
        frmZDOSchema dialog(owner);
        dialog.initializeDialog(document, tableName, suppressLinkedMessages);
        dialog.exec();
        if (!dialog.isTableModified())
            return false;
        tableName = dialog.getSelectedTable();
        // associatedChanged may be null, as when the caller has just created the database and does
        // not need the answer.
        if (associatedChanged)
            *associatedChanged = dialog.hasAssociatedTableChanged();
        return true;
    });
}

bool showLinkedTableDialog(const std::shared_ptr<clsDocument>& document, QWidget* owner)
{
    if (!document || !document->getZDOSession())
        return false;
    return launch("modSchemaDialogs.showLinkedTableDialog", [&] {
        frmLinkedTable dialog(owner);
        dialog.initializeLinkedTable(document);
        dialog.exec();
        // Either change counts on its own: tables altered through the schema dialog are reported
        // even when the linked table stayed the same.
        return dialog.isLinkedTableChanged() || dialog.isDatabaseChanged();
    });
}

} // namespace modSchemaDialogs
