#include "data/session/modZDOMisc.h"

#include "core/files/modFilePathsCommon.h"
#include "data/catalog/clsZDOSchema.h"
#include "data/catalog/clsZDOXColumn.h"
#include "data/catalog/clsZDOXColumnList.h"
#include "data/catalog/infZDOConnection.h"
#include "data/session/clsZDORecordView.h"
#include "data/session/clsZDORecordset.h"
#include "data/session/clsZDOSession.h"
#include "data/session/modSaveDialogs.h"
#include "shell/filedialogs/clsCommonDialogControl.h"
#include "data/sources/clsZDOAddress.h"
#include "data/sources/modZDODBTypes.h"
#include "data/types/modADO.h"
#include "data/types/modADODataTypes.h"
#include "data/types/modADORecordset.h"
#include "platform/ado/adoRecordset.h"
#include "platform/runtime/rtError.h"
#include "shell/filedialogs/modCommonDialog.h"
#include "shell/preferences/clsAdminPrdUser.h"
#include "shell/preferences/infPreferenceSources.h"
#include "shell/preferences/modDefaults.h"
#include "shell/startup/modApp.h"
#include "shell/startup/modAppDataFiles.h"
#include "texts/modCLShare.h"
#include "texts/modCaptionsCommon.h"
#include "texts/modCatalogue.h"
#include "texts/modMSGDB.h"
#include "texts/modMSGFile.h"
#include "texts/modMessages.h"
#include "texts/modServices.h"
#include "texts/modZDOTextsKeys.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

namespace modZDOMisc {

namespace {

// The session's reason its records were not read, told in a message box.
bool tellRecordsNotRead(clsZDOSession& session)
{
    // The reason names the file and is given in the user's language.
    const QString why = session.readErrorMessage();
    if (!why.trimmed().isEmpty())
        modCaptionsCommon::showDataErrorText(why);
    return false;
}

} // namespace

bool fetchRecordsOrTell(clsZDOSession* session)
{
    if (!session)
        return true;
    infZDORecordset* records = session->getRecordset();
    if (records && records->isRecordsetOpen())
        return true;
    session->synchronize(true);
    records = session->getRecordset();
    if (records && records->isRecordsetOpen())
        return true;
    return tellRecordsNotRead(*session);
}

bool synchronizeOrTell(clsZDOSession* session)
{
    if (!session || session->synchronize(true))
        return true;
    return tellRecordsNotRead(*session);
}

std::shared_ptr<clsZDOAddress> getSampleDatabaseAddress()
{
    modAppDataFiles::ensureSampleDatabase();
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
        // A source that can hold tables: the user is sent to add one.
        return modMSGDB::getMessageNoTableSourcesDefinedAddOne(0);
    }
    const auto columns = schema->getZDOXColumnList(linkedTable, false);
    const QString shown = modMSGDB::getTableNameWithCategory(schema->getTableTypeCategory(linkedTable), linkedTable);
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

QString createNewDatabase()
{
    // The name chosen always ends in ".mdb".
    const QString path = modSaveDialogs::browseForDatabaseSaveAs(modCommonDialog::getCommonDialogControl());
    rt::clearError();
    return path.isEmpty() ? QString() : createNewDatabaseAt(path);
}

QString chooseNewDatabasePath()
{
    // The name as the user chose it: the caller decides what it accepts.
    clsCommonDialogControl& dialog = modCommonDialog::getCommonDialogControl();
    modSaveDialogs::prepareSaveDialog(dialog, modSaveDialogs::sdtDatabase);
    dialog.FileName = QStringLiteral("new");
    return modSaveDialogs::showPreparedSaveDialog(dialog);
}

namespace {

QString usersLinkedTable()
{
    const auto user = modApp::getPrdUser();
    const auto options = user ? user->getOptionsDatabase() : nullptr;
    return options ? options->getLinkedTable() : QString();
}

// The default address as the data layer's own address class.
void giveAddress(clsZDOSession* session, const DataSourceAddressPtr& address)
{
    if (const auto* own = dynamic_cast<const clsZDOAddress*>(address.get())) {
        session->setAddress(own);
        return;
    }
    clsZDOAddress copy;
    if (address) {
        copy.setDBType(address->getDBType());
        copy.setConnectionSettings(address->getConnectionSettings());
        copy.setUserID(address->getUserID());
    }
    session->setAddress(&copy);
}

} // namespace

bool linkSessionToDefaultDatabase(clsZDOSession* session)
{
    if (!session)
        return true;
    if (!session->isLinked()) {
        giveAddress(session, modDefaults::getDefaultDatabaseAddress());
        session->synchronize(false);
        if (session->isLinked()) {
            session->getCommand()->setLinkedTable(usersLinkedTable());
        } else {
            session->setAddress(getSampleDatabaseAddress().get());
            session->getCommand()->setLinkedTable(QString());
        }
    }
    const bool read = synchronizeOrTell(session);
    rt::clearError();
    return read;
}

QString getDBFieldSourceError(clsZDOSession* session, int32_t fieldKind)
{
    if (!session)
        return QString();
    return getDBFieldSourceError(session->getConnection(), session->getSchema(),
                                 session->getCommand()->getLinkedTable(), fieldKind);
}

QString getLinkedTableError(clsZDOSession* session)
{
    if (!session || !session->isLinked())
        return modMSGDB::getMessageConnectionNotEstablished();
    return getLinkedTableError(session->getConnection(), session->getSchema(), session->getCommand()->getLinkedTable(),
                               session->getRecordset()->isRecordsetOpen());
}

QList<modZDOExport::Column> getExportColumns(clsZDOSession* session)
{
    QList<modZDOExport::Column> out;
    ZDOXColumnListPtr list = session ? session->getRecordset()->getZDOXColumnList() : nullptr;
    // The columns as the record list shows them: in the view's order,
    // without those it hides, under their captions.
    const auto* view = session ? dynamic_cast<const clsZDORecordView*>(session->getRecordView()) : nullptr;
    if (list && view) {
        if (const auto ordered = view->getOrderedColumnList(list.get()))
            list = view->getVisibleColumnList(ordered.get());
    }
    // SQLite gives every date as the text it keeps, so its records report a
    // date column as text: the table's declared type tells the date columns.
    ZDOXColumnListPtr declared;
    if (session && session->getSchema() && !session->getCommand()->getLinkedTable().isEmpty())
        declared = session->getSchema()->getZDOXColumnList(session->getCommand()->getLinkedTable(), false);
    for (int32_t i = 1; list && i <= list->getNumberOfColumns(); ++i) {
        const clsZDOXColumn* c = list->getColumnAtIndex(i);
        const auto attributes = view ? view->getColumnAttributes(c->getColumnName()) : nullptr;
        int32_t type = c->getColumnType();
        if (const clsZDOXColumn* d = declared ? declared->getColumn(c->getColumnName()) : nullptr;
            d && modADODataTypes::isTextDataType(type) && modADODataTypes::isDateTimeDataType(d->getColumnType()))
            type = d->getColumnType();
        out.append({c->getColumnName(), attributes ? attributes->getDisplayCaption() : c->getColumnName(), type});
    }
    return out;
}

bool exportRecordsToPath(clsZDOSession* session, const QString& path)
{
    auto* records = session ? dynamic_cast<clsZDORecordset*>(session->getRecordset()) : nullptr;
    const QList<modZDOExport::Column> columns = getExportColumns(session);
    if (!records || !records->isRecordsetOpen() || !records->containsRecords() || columns.isEmpty()) {
        modMSGDB::showNoRecordsToSaveMessage();
        return false;
    }
    QString separator;
    QString quote;
    modZDOExport::choosePunctuation(path, separator, quote);
    QString error;
    if (!modZDOExport::exportRecordset(path, columns, records->rows(), separator, quote, true, &error)) {
        modMSGFile::showErrorSavingFileMessage(path);
        return false;
    }
    return true;
}

bool exportRecordsToFile(clsZDOSession* session)
{
    if (!session) {
        modMSGDB::showNoRecordsToSaveMessage();
        return false;
    }
    const QString path = modSaveDialogs::browseForTextExportSaveAs(modCommonDialog::getCommonDialogControl());
    rt::clearError();
    return !path.isEmpty() && exportRecordsToPath(session, path);
}

QStringList getFieldColumnNames(clsZDOSession* session, bool equipmentLabelMode, bool* toldWhy)
{
    if (toldWhy)
        *toldWhy = false;
    auto* records = session ? dynamic_cast<clsZDORecordset*>(session->getRecordset()) : nullptr;
    if (!records)
        return {};
    // Records that cannot be read are told, not offered as no columns.
    if (!records->isRecordsetOpen() && !session->synchronize(true)) {
        if (toldWhy)
            *toldWhy = !session->peekErrorMessage().trimmed().isEmpty();
        tellRecordsNotRead(*session);
        return {};
    }
    QStringList out;
    const auto columns = records->getZDOXColumnList();
    for (int32_t i = 1; columns && i <= columns->getNumberOfColumns(); ++i) {
        const clsZDOXColumn* c = columns->getColumnAtIndex(i);
        const int32_t t = c->getColumnType();
        const bool keep = equipmentLabelMode ? modADODataTypes::isTextDataType(t) || modADODataTypes::isNumericDataType(t)
                                             : !modADODataTypes::isBinaryDataType(t);
        if (keep)
            out << c->getColumnName();
    }
    return out;
}

} // namespace modZDOMisc
