#include "records/schema/modSchemaDialogs.h"

#include "core/collections/clsItemDesc.h"
#include "data/catalog/clsZDOSchema.h"
#include "data/session/clsZDOSession.h"
#include "document/clsDocument.h"
#include "records/schema/frmZDOSchema.h"
#include "records/schema/frmZDOSchemaJoin.h"
#include "records/schema/frmZDOSchemaJoinList.h"
#include "records/source/modDataSourceDialogs.h"
#include "texts/modCLShare.h"

#include <exception>

namespace modSchemaDialogs {

bool showSchemaJoinDialog(clsZDOSession* session, const clsItemDescList* existing, clsItemDesc& entry,
                          const QString& proposedName, QWidget* owner)
{
    if (!session || !session->getSchema() || !existing)
        return false;
    if (!modDataSourceDialogs::maySetUpDataSource()) {
        modDataSourceDialogs::refuse();
        return false;
    }
    try {
        frmZDOSchemaJoin dialog(owner);
        clsItemDesc shown;
        shown.assignObject(entry);
        if (shown.getName().isEmpty())
            shown.setName(proposedName);
        dialog.initializeDialog(session, existing, shown);
        dialog.exec();
        if (!dialog.getExitStatus())
            return false;
        entry.assignObject(dialog.getItemDesc());
        return true;
    } catch (const std::exception& e) {
        modCLShare::reportCaught(QStringLiteral("modSchemaDialogs.showSchemaJoinDialog"), &e);
    }
    return false;
}

bool showManageCustomJoinsDialog(const std::shared_ptr<clsDocument>& document, QWidget* owner)
{
    if (!document || !document->getZDOSession())
        return false;
    if (!modDataSourceDialogs::maySetUpDataSource()) {
        modDataSourceDialogs::refuse();
        return false;
    }
    clsZDOSession* session = document->getZDOSession().get();
    clsZDOSchema* schema = session->getSchema();
    if (!schema)
        return false;
    try {
        frmZDOSchemaJoinList dialog(owner);
        const QString linked = session->getCommand()->getLinkedTable();
        dialog.initializeDialog(session, dynamic_cast<const clsZDOSchemaJoinList*>(schema->getJoinSources()), linked,
                                linked);
        dialog.exec();
        if (!dialog.getExitStatus())
            return false;
        schema->setJoinSources(&dialog.getSchemaJoinList());
        return true;
    } catch (const std::exception& e) {
        modCLShare::reportCaught(QStringLiteral("modSchemaDialogs.showManageCustomJoinsDialog"), &e);
    }
    return false;
}

bool showZDOSchemaDialog(const std::shared_ptr<clsDocument>& document, QString& tableName,
                         bool suppressLinkedMessages, bool* associatedChanged, QWidget* owner)
{
    if (!document || !document->getZDOSession())
        return false;
    // The lists create, rename and drop tables in the database itself.
    if (!modDataSourceDialogs::maySetUpDataSource()) {
        modDataSourceDialogs::refuse();
        return false;
    }
    try {
        frmZDOSchema dialog(owner);
        dialog.initializeDialog(document, tableName, suppressLinkedMessages);
        dialog.exec();
        if (!dialog.isTableModified())
            return false;
        tableName = dialog.getSelectedTable();
        if (associatedChanged)
            *associatedChanged = dialog.hasAssociatedTableChanged();
        return true;
    } catch (const std::exception& e) {
        modCLShare::reportCaught(QStringLiteral("modSchemaDialogs.showZDOSchemaDialog"), &e);
    }
    return false;
}

} // namespace modSchemaDialogs
