#include "data/session/modZDOMisc.h"

#include "core/files/modFilePathsCommon.h"
#include "data/catalog/clsZDOSchema.h"
#include "data/catalog/infZDOConnection.h"
#include "data/sources/clsZDOAddress.h"
#include "data/types/modADO.h"
#include "texts/modCaptionsCommon.h"
#include "texts/modCatalogue.h"
#include "texts/modMSGDB.h"
#include "texts/modMSGFile.h"
#include "texts/modZDOTextsKeys.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

namespace modZDOMisc {

std::shared_ptr<clsZDOAddress> getSampleDatabaseAddress()
{
    auto a = std::make_shared<clsZDOAddress>();
    a->setDBType(0);
    a->setConnectionSettings(modFilePathsCommon::getSampleDatabasePath());
    return a;
}

std::shared_ptr<clsZDOAddress> getAccessDatabaseAddress(const QString& path)
{
    auto a = std::make_shared<clsZDOAddress>();
    a->setDBType(1);
    a->setConnectionSettings(path);
    return a;
}

QString createNewDatabaseAt(const QString& path)
{
    if (path.isEmpty())
        return QString();
    QTemporaryFile backup;
    bool replaced = false;
    if (QFileInfo(path).isFile()) {
        if (!backup.open())
            return QString();
        QFile old(path);
        if (!old.open(QIODevice::ReadOnly) || backup.write(old.readAll()) != old.size() || !backup.flush())
            return QString();
        old.close();
        if (!QFile::remove(path) || QFileInfo::exists(path)) {
            modMSGFile::showDatabaseAccessDeniedMessage(path);
            return QString();
        }
        replaced = true;
    }
    if (modADO::createAccessDatabase(path))
        return path;
    if (replaced) {
        QFile::remove(path);
        QFile::copy(backup.fileName(), path);
    }
    return QString();
}

QString getDBFieldSourceError(infZDOConnection* connection, clsZDOSchema* schema, const QString& linkedTable,
                              int32_t fieldKind)
{
    if (!connection)
        return QString();
    const auto address = connection->getActiveAddress();
    if (address && address->isFileBased()) {
        const QString path = address->getFilePath();
        if (!path.isEmpty() && !QFileInfo(path).isFile())
            return modMSGFile::getMessageInvalidFilePath(path);
    }
    if (!connection->isConnectionOpen())
        return modMSGDB::getMessageConnectionNotEstablished();
    const auto tables = schema ? schema->getCatalog()->getZDOXTableList() : nullptr;
    if (!tables || tables->getNumberOfTables() == 0) {
        // A file that holds no table is an error like any other source
        // without one.
        if (address && address->isFileBased())
            return modCatalogue::text(modZDOTexts::key::fileHoldsNoTable, {address->getFilePath()});
        return modCatalogue::text(modZDOTexts::key::noTablesInDatabase);
    }
    const auto columns = schema->getZDOXColumnList(linkedTable, false);
    const QString shown = modCaptionsCommon::getTableSourceKindCaption(schema->getTableTypeCategory(linkedTable))
        + QStringLiteral(": ") + linkedTable;
    if (!columns || columns->getNumberOfColumns() == 0)
        return modMSGDB::getMessageNoFieldsInTableSource(shown);
    if (fieldKind == 1) {
        if (columns->getPictureColumnList()->getNumberOfColumns() == 0)
            return modMSGDB::getMessageNoPictureFieldInTable(shown);
    } else if (columns->getTextColumnList()->getNumberOfColumns() == 0) {
        return modMSGDB::getMessageNoTextFieldInTable(shown);
    }
    return QString();
}

QString getLinkedTableError(infZDOConnection* connection, clsZDOSchema* schema, const QString& linkedTable,
                            bool recordsetOpen)
{
    if (!connection || !connection->isConnectionOpen() || !schema)
        return modMSGDB::getMessageConnectionNotEstablished();
    if (!schema->getCatalog()->containsTables())
        return modCatalogue::text(modZDOTexts::key::noTablesInDatabase);
    if (recordsetOpen)
        return QString();
    if (!schema->doesTableExist(linkedTable))
        return modMSGDB::getMessageInvalidSourceTable();
    const auto columns = schema->getZDOXColumnList(linkedTable, false);
    if (!columns)
        return modMSGDB::getMessageInvalidSourceTable();
    if (columns->getNumberOfColumns() == 0)
        return modMSGDB::getMessageNoFieldsInTable();
    return QString();
}

} // namespace modZDOMisc
