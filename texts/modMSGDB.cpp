#include "texts/modMSGDB.h"

#include "texts/modCatalogue.h"
#include "platform/runtime/rtError.h"
#include "texts/infMessageBox.h"
#include "texts/modCLShare.h"
#include "texts/modCaptionsCommon.h"
#include "texts/modCaptionsCommonKeys.h"
#include "texts/modL10.h"
#include "texts/modMSGDBKeys.h"
#include "texts/modTextsDialogs.h"

#include <QDir>
#include <QStandardPaths>
#include <exception>

namespace modMSGDB {
namespace {

using modCatalogue::kQuestionNoDefault;
using modCatalogue::show;
using modCatalogue::showFinished;
using modCatalogue::text;

constexpr int32_t kFieldNameLength = 255;
bool confirm(QStringView text, int32_t style, QStringView title = {}, const QVariantList& args = {})
{
    return show(text, style, title, args) == mb::Yes;
}

// The test-connection heading: its placeholder has no argument and drops
// out, so the text ends in the blank line before the details.
QString testConnectionFailedHeading() { return text(key::testConnectionFailed); }

} // namespace

QString getTableNameWithCategory(int32_t kind, const QString& name)
{
    return modCaptionsCommon::getTableSourceKindLabel(kind) + name;
}

// --- Find -------------------------------------------------------------------

QString getMessageSearchingDatabase(const QString& findWhat) { return text(key::searchingDatabase, {findWhat}); }
QString getMessageSearchTextNotFound(const QString& findWhat) { return text(key::searchTextNotFound, {findWhat}); }
QString getMessageRecordsSearched() { return text(key::recordsSearched); }
void showNoSearchableFieldsMessage() { show(key::noSearchableFields, mb::OKOnly, key::titleNoSearchableFields); }
void showNoRecordsToSaveMessage() { show(key::noRecordsToSave, mb::OKOnly, key::titleNoRecordsPresent); }
void showNoRecordsForSearchMessage() { show(key::noRecordsForSearch, mb::OKOnly, key::titleNoRecordsPresent); }
void showEnterSearchTextMessage() { show(key::enterSearchText, mb::OKOnly, key::titleEnterText); }

// --- Filters ----------------------------------------------------------------

void showInvalidCustomFilterMessage() { show(key::invalidCustomFilter, mb::Exclamation, key::titleInvalidCustomFilter); }
void showFilterNotAppliedMessage() { show(key::filterNotApplied, mb::Critical); }
bool confirmClearFilter() { return confirm(key::clearFilter, mb::YesNo, key::titleClearFilter); }
bool confirmIncompleteFilter() { return confirm(key::incompleteFilter, mb::YesNo, key::titleIncompleteFilter); }
void showInvalidFilterCriteriaMessage() { show(key::fieldsMayBeEmpty, mb::OKOnly, key::titleInvalidFilterCriteria); }
QString getMessageInvalidFilterCriteria(const QString& matchCondition)
{
    return text(key::invalidFilterCriteria, {matchCondition});
}
QString getMessageParenthesesMismatch() { return text(key::parenthesesMismatch); }
QString getMessageNoRecordsMatchFilter() { return text(key::noRecordsMatchFilter); }
void showFilterNameExistsMessage(const QString& filterName)
{
    show(key::filterNameExists, mb::Exclamation, {}, {filterName});
}
void showEnterUniqueFilterNameMessage() { show(key::enterUniqueFilterName, mb::Exclamation); }
bool confirmDeleteFilter(const QString& filterName) { return confirm(key::deleteFilter, mb::YesNo, {}, {filterName}); }
QString getMessageNoFilterSet() { return text(key::noFilterSet); }
QString getMessageNoFiltersInList() { return text(key::noFiltersInList); }
QString getMessageSelectFilterToView() { return text(key::selectFilterToView); }
void showNoTableToFilterMessage() { show(key::noTableToFilter, mb::Critical); }

// --- Sorts ------------------------------------------------------------------

void showSortNotAppliedMessage() { show(key::sortNotApplied, mb::Critical); }
void showIncompleteSortMessage() { show(key::noCriteria, mb::OKOnly, key::titleIncompleteSort); }
void showInvalidSortCriteriaMessage() { show(key::fieldsMayBeEmpty, mb::OKOnly, key::titleInvalidSortCriteria); }
QString getMessageSortNotApplicable(const QString& columnName) { return text(key::sortNotApplicable, {columnName}); }
QString getMessageDuplicateSortField(const QString& columnName) { return text(key::duplicateSortField, {columnName}); }
QString getMessageColumnsNotSaved(const QString& columns) { return text(key::columnsNotSaved, {columns}); }

// --- Records ----------------------------------------------------------------

bool confirmSaveChanges() { return confirm(key::saveChanges, mb::YesNo); }
void showRecordPositionNotSetMessage() { show(key::recordPositionNotSet, mb::Critical); }
void showNoRecordsSelectedForPrintingMessage()
{
    show(key::noRecordsSelectedForPrinting, mb::OKOnly, key::titleNoRecordsSelectedForPrinting);
}
void showRequiredFieldsMissingMessage(const QString& fieldList)
{
    show(key::requiredFieldsMissing, mb::Critical, {}, {fieldList});
}
void showTableHasNoRecordsMessage() { show(key::tableHasNoRecords, mb::Critical); }
QString getMessageRecordPositionNotSet() { return text(key::recordPositionNotSet); }
QString getMessageRecordsCannotBeModified() { return text(key::recordsCannotBeModified); }
QString getMessageRecordsetNotOpen() { return text(key::recordsetNotOpen); }
QString getMessageRecordsNotSaved() { return text(key::recordsNotSaved); }
bool confirmDeleteRecords(const QString& rangeList)
{
    return confirm(key::deleteRecords, mb::YesNo | mb::DefaultButton2, {}, {rangeList});
}
bool confirmUpdateRecords(const QString& rangeList) { return confirm(key::updateRecords, mb::YesNo, {}, {rangeList}); }
QString getMessageDataSourceReadOnly() { return text(key::dataSourceReadOnly); }
QString getMessageNoRecordsInLinkedTable() { return text(key::noRecordsInLinkedTable); }
QString getMessageNoRecordsInReadOnlyDatabase() { return text(key::noRecordsInReadOnlyDatabase); }
bool confirmSaveRecord() { return confirm(key::saveRecord, mb::YesNo, key::titleSaveRecord); }
bool confirmSaveChangesToRecords(const QString& rangeList)
{
    return confirm(key::saveChangesToRecords, mb::YesNo, key::titleSaveChanges, {rangeList});
}
QString getMessageNoReportFields() { return text(key::noReportFields); }

QString getMessageRecordProgress(int32_t action, const QString& rangeList, int32_t recordCount)
{
    switch (action) {
    case 0: return text(key::progressAdding, {QString::number(static_cast<int64_t>(recordCount) + 1)});
    case 1: return text(key::progressModifying, {rangeList, recordCount});
    case 3: return text(key::progressUpdating, {rangeList, recordCount});
    default: return QString();
    }
}

// --- Fields -----------------------------------------------------------------

bool confirmDeleteField(const QString& fieldName)
{
    return !fieldName.isEmpty() && confirm(key::deleteField, kQuestionNoDefault, {}, {fieldName});
}

bool confirmDeleteLinkedField(const QString& fieldName)
{
    return !fieldName.isEmpty() && confirm(key::deleteLinkedField, kQuestionNoDefault, {}, {fieldName});
}

bool confirmChangeLinkedField(const QString& fieldName)
{
    return !fieldName.isEmpty() && confirm(key::changeLinkedField, mb::YesNo | mb::Question, {}, {fieldName});
}

QString promptForFieldName(QWidget* list, const QString& currentName)
{
    try {
        if (!currentName.isEmpty() || !list) {
            QString answer;
            modTextsDialogs::showInputBox(text(key::enterFieldName), text(key::titleRenameField), currentName, answer);
            return answer.trimmed().left(kFieldNameLength).trimmed();
        }
        return modTextsDialogs::promptForNewListItemName(list, QStringLiteral("F"), key::enterFieldName.toString(),
                                                         key::titleAddField.toString(), kFieldNameLength);
    } catch (const std::exception& e) {
        if (!rt::hasError())
            rt::raise(rt::errApplicationDefined, QString::fromLocal8Bit(e.what()));
        modCLShare::reportError(QStringLiteral("promptForFieldName"), rt::errNumber());
        return QString();
    }
}

void showFieldExistsMessage() { show(key::fieldExists, mb::OKOnly, key::titleFieldExists); }
void showNoMergedFieldMessage() { show(key::noMergedField, mb::OKOnly, key::titleNoFieldPresent); }
void showBinaryFieldCombinedMessage() { show(key::binaryFieldCombined, mb::OKOnly); }
void showInvalidFieldTypeMessage() { show(key::invalidFieldType, mb::Critical); }
void showSelectFieldBeforeDeletingMessage() { show(key::selectFieldBeforeDeleting, mb::Critical); }
bool confirmAutoScanFields()
{
    return confirm(key::autoScanFields, mb::YesNo | mb::Information, key::titleAutoScanConfirmation);
}
void showSelectTableBeforeAddingFieldsMessage() { show(key::selectTableBeforeAddingFields, mb::Critical); }
QString getMessageNoFieldsDefined() { return text(key::noFieldsDefined); }
QString getMessageNoFieldsInTable() { return text(key::noFieldsInTable); }
bool confirmCreateAdditionalFields(const QString& tableName)
{
    // The name is handed on, but the text has no place for it.
    return confirm(key::createAdditionalFields, mb::YesNo | mb::Question, {}, {tableName});
}
QString getMessageNoTextFields() { return text(key::noTextFields); }
QString getMessageNoImageFields() { return text(key::noImageFields); }
void showInvalidFieldSelectionMessage() { show(key::invalidFieldSelection, mb::Critical, key::titleInvalidFieldSelection); }

// --- Connections and database settings --------------------------------------

QString getCaptionDatabaseError() { return text(key::captionDatabaseError); }
void showConnectionErrorMessage()
{
    showFinished(getMessageConnectionNotEstablished(), mb::Information, getCaptionConnectionError());
}
void showEnterDataSourcePathMessage()
{
    // The example is a path of this user's own documents folder, as the
    // file dialog would give it.
    QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (folder.isEmpty())
        folder = QDir::homePath();
    show(key::enterDataSourcePath, mb::Information, key::titleDatabaseSettings,
         {QDir(folder).filePath(QStringLiteral("Company.mdb"))});
}
void showNewDatabaseNameRefusedMessage(const QString& name)
{
    show(key::newDatabaseNameRefused, mb::Information, key::titleDatabaseSettings, {name});
}
bool confirmChangeDatabaseSettings() { return confirm(key::changeDatabaseSettings, mb::YesNo | mb::Information); }
void showTestConnectionSucceededMessage()
{
    show(key::testConnectionSucceeded, mb::Information, key::titleDatabaseSettings);
}
void showErrorMessage(const QString& callerText) { show(callerText, mb::Critical); }
void showTestConnectionErrorMessage(const QString& errorText)
{
    modCaptionsCommon::showDataErrorText(testConnectionFailedHeading() + errorText);
}
void showTestConnectionUnknownErrorMessage()
{
    showFinished(testConnectionFailedHeading() + text(modCaptionsCommon::key::databaseConnectionError), mb::Critical,
                 QString());
}
QString getCaptionConnectionError() { return text(key::captionConnectionError); }
QString getMessageConnectionNotEstablished() { return text(key::connectionNotEstablished); }
QString getMessageFieldListNotRetrieved() { return text(key::fieldListNotRetrieved); }

// --- Tables and table sources -----------------------------------------------

bool confirmChangeLinkedTable() { return confirm(key::changeLinkedTable, mb::YesNo | mb::Question); }
QString getMessageInvalidSourceTable() { return text(key::invalidSourceTable); }
QString getMessageLinkedTableMissing(const QString& tableName) { return text(key::linkedTableMissing, {tableName}); }
bool confirmCreateTable() { return confirm(key::createTable, mb::YesNo | mb::Question); }
bool confirmCreateTableInNewDatabase() { return confirm(key::createTableInNewDatabase, mb::YesNo | mb::Question); }
bool confirmAddFieldsToTable(const QString& tableName)
{
    return confirm(key::addFieldsToTable, mb::YesNo | mb::Question, {}, {tableName});
}
QString getMessageNoTableSourcesDefined(int32_t kind)
{
    return text(key::noTableSourcesDefined, {modCaptionsCommon::getTableSourceKindPluralCaption(kind)});
}
QString getMessageNoTableSourcesDefinedAddOne(int32_t kind)
{
    return text(key::noTableSourcesDefinedAddOne, {modCaptionsCommon::getTableSourceKindPluralCaption(kind),
                                                   modCaptionsCommon::getTableSourceKindCaption(kind)});
}
void showNoTableSelectedMessage() { show(key::selectTableFromList, mb::OKOnly, key::titleNoTableSourceSelected); }
void showTableNotDefinedMessage(int32_t kind, const QString& name)
{
    show(key::tableNotDefined, mb::OKOnly, key::titleInvalidTableSource,
         {modCaptionsCommon::getTableSourceKindCaption(kind), name});
}
QString getCaptionNoTablesDefined() { return text(key::captionNoTablesDefined); }
QString getMessageNoTablesDefined() { return text(key::noTablesDefined); }
QString getCaptionNoTables() { return text(key::captionNoTables); }
QString getCaptionSelectTable() { return text(key::captionSelectTable); }
void showNoTablesDefinedMessage() { showFinished(getMessageNoTablesDefined(), mb::OKOnly, getCaptionNoTablesDefined()); }
bool confirmDeleteLinkedTable(int32_t kind, const QString& name)
{
    return !name.isEmpty() &&
           confirm(key::deleteLinkedTable, kQuestionNoDefault, {}, {getTableNameWithCategory(kind, name)});
}
bool confirmDeleteLinkedTableWithObjects(int32_t kind, const QString& name)
{
    return !name.isEmpty() &&
           confirm(key::deleteLinkedTableWithObjects, kQuestionNoDefault, {}, {getTableNameWithCategory(kind, name)});
}
bool confirmDeleteTable(int32_t kind, const QString& name)
{
    return !name.isEmpty() && confirm(key::deleteTable, kQuestionNoDefault, {}, {getTableNameWithCategory(kind, name)});
}
void showAssociatedTableChangedMessage(const QString& tableName)
{
    if (!tableName.isEmpty())
        show(key::associatedTableChanged, mb::Information, {}, {tableName});
}
QString getMessageNoFieldsInTableSource(const QString& tableName) { return text(key::noFieldsInTableSource, {tableName}); }
QString getMessageNoTextFieldInTable(const QString& tableName) { return text(key::noTextFieldInTable, {tableName}); }
QString getMessageNoPictureFieldInTable(const QString& tableName) { return text(key::noPictureFieldInTable, {tableName}); }
QString getMessageNoRecordsInTable(const QString& tableName) { return text(key::noRecordsInTable, {tableName}); }
void showNoRecordsToPrintMessage(bool filterApplied, const QString& linkedTableNameWithCategory)
{
    if (filterApplied)
        showNoRecordsInFilteredTableMessage(linkedTableNameWithCategory);
    else
        showNoRecordsInTableMessage(linkedTableNameWithCategory);
}
void showNoRecordsInFilteredTableMessage(const QString& tableName)
{
    show(key::noRecordsInFilteredTable, mb::OKOnly, key::titleNoRecordsPresent, {tableName});
}
void showNoRecordsInTableMessage(const QString& tableName)
{
    showFinished(getMessageNoRecordsInTable(tableName), mb::OKOnly, key::titleNoRecordsPresent.toString());
}
void showNoFieldsInTableSourceMessage(const QString& tableName)
{
    showFinished(getMessageNoFieldsInTableSource(tableName), mb::OKOnly, key::titleNoFieldsPresent.toString());
}
void showNoTableSelectedErrorMessage() { show(key::noTableSelected, mb::Critical, key::titleError); }

// --- Joins ------------------------------------------------------------------

QString getMessageInvalidJoin() { return text(key::invalidJoin); }
QString getMessageClickAddToCreateJoin() { return text(key::clickAddToCreateJoin); }
QString getMessageSelectJoinToView() { return text(key::selectJoinToView); }
void showEnterUniqueJoinNameMessage() { show(key::enterUniqueJoinName, mb::Information); }
void showInvalidJoinNameMessage() { show(key::invalidJoinName, mb::Information); }
void showJoinNameExistsMessage(const QString& joinName) { show(key::joinNameExists, mb::Information, {}, {joinName}); }
void showJoinNeedsTwoTablesMessage() { show(key::joinNeedsTwoTables, mb::Information); }
void showSelectLeftTableMessage() { show(key::selectLeftTable, mb::Information); }
void showSelectRightTableMessage() { show(key::selectRightTable, mb::Information); }
void showSameJoinTablesMessage() { show(key::sameJoinTables, mb::Information); }
void showInvalidJoinRelationshipMessage() { show(key::invalidJoinRelationship, mb::Information); }

} // namespace modMSGDB
