#pragma once
// The messages of the database side: finding records, filters, sorts,
// records, fields, connections, tables and joins. Each procedure owns one
// box, question, input box or text.
#include <QString>
#include <cstdint>

class QWidget;

namespace modMSGDB {

// Find.
QString getMessageSearchingDatabase(const QString& findWhat);
QString getMessageSearchTextNotFound(const QString& findWhat);
QString getMessageRecordsSearched();
void showNoSearchableFieldsMessage();
// An export of a table without records: "There are no records to save."
void showNoRecordsToSaveMessage();
void showNoRecordsForSearchMessage();
void showEnterSearchTextMessage();

// Filters.
void showInvalidCustomFilterMessage();
void showFilterNotAppliedMessage();
bool confirmClearFilter();
bool confirmIncompleteFilter();
void showInvalidFilterCriteriaMessage();
QString getMessageInvalidFilterCriteria(const QString& matchCondition);
QString getMessageParenthesesMismatch();
QString getMessageNoRecordsMatchFilter();
void showFilterNameExistsMessage(const QString& filterName);
void showEnterUniqueFilterNameMessage();
bool confirmDeleteFilter(const QString& filterName);
QString getMessageNoFilterSet();
QString getMessageNoFiltersInList();
QString getMessageSelectFilterToView();
void showNoTableToFilterMessage();

// Sorts.
void showSortNotAppliedMessage();
void showIncompleteSortMessage();
void showInvalidSortCriteriaMessage();
QString getMessageSortNotApplicable(const QString& columnName);
QString getMessageDuplicateSortField(const QString& columnName);
// The fields of an edit that could not be written, joined by ", ".
QString getMessageColumnsNotSaved(const QString& columns);

// Records.
bool confirmSaveChanges();
void showRecordPositionNotSetMessage();
void showNoRecordsSelectedForPrintingMessage();
void showRequiredFieldsMissingMessage(const QString& fieldList);
void showTableHasNoRecordsMessage();
QString getMessageRecordPositionNotSet();
QString getMessageRecordsCannotBeModified();
QString getMessageRecordsetNotOpen();
QString getMessageRecordsNotSaved();
bool confirmDeleteRecords(const QString& rangeList);
bool confirmUpdateRecords(const QString& rangeList);
QString getMessageDataSourceReadOnly();
QString getMessageNoRecordsInLinkedTable();
QString getMessageNoRecordsInReadOnlyDatabase();
bool confirmSaveRecord();
bool confirmSaveChangesToRecords(const QString& rangeList);
QString getMessageNoReportFields();
// The record editor's progress: action 0 adding, 1 modifying, 3 updating;
// any other action gives an empty text.
QString getMessageRecordProgress(int32_t action, const QString& rangeList, int32_t recordCount);

// Fields.
bool confirmDeleteField(const QString& fieldName);
bool confirmDeleteLinkedField(const QString& fieldName);
bool confirmChangeLinkedField(const QString& fieldName);
// Renames (a current name, or no list) or adds (a list and no current
// name) a field; the name entered, trimmed and at most 255 characters, or
// an empty text.
QString promptForFieldName(QWidget* list, const QString& currentName);
void showFieldExistsMessage();
void showNoMergedFieldMessage();
void showBinaryFieldCombinedMessage();
void showInvalidFieldTypeMessage();
void showSelectFieldBeforeDeletingMessage();
bool confirmAutoScanFields();
void showSelectTableBeforeAddingFieldsMessage();
QString getMessageNoFieldsDefined();
QString getMessageNoFieldsInTable();
bool confirmCreateAdditionalFields(const QString& tableName);
QString getMessageNoTextFields();
QString getMessageNoImageFields();
void showInvalidFieldSelectionMessage();

// Connections and database settings.
QString getCaptionDatabaseError();
void showConnectionErrorMessage();
void showEnterDataSourcePathMessage();
// A new database file's name whose extension is none a database is made
// under, with the names that are taken.
void showNewDatabaseNameRefusedMessage(const QString& name);
bool confirmChangeDatabaseSettings();
void showTestConnectionSucceededMessage();
// Shows the caller's text, translated when it is a key.
void showErrorMessage(const QString& text);
void showTestConnectionErrorMessage(const QString& errorText);
void showTestConnectionUnknownErrorMessage();
QString getCaptionConnectionError();
QString getMessageConnectionNotEstablished();
QString getMessageFieldListNotRetrieved();

// Tables and table sources (kind: 0 table, 1 view, 2 query, 3 custom join).
bool confirmChangeLinkedTable();
QString getMessageInvalidSourceTable();
QString getMessageLinkedTableMissing(const QString& tableName);
bool confirmCreateTable();
bool confirmCreateTableInNewDatabase();
bool confirmAddFieldsToTable(const QString& tableName);
QString getMessageNoTableSourcesDefined(int32_t kind);
QString getMessageNoTableSourcesDefinedAddOne(int32_t kind);
void showNoTableSelectedMessage();
void showTableNotDefinedMessage(int32_t kind, const QString& name);
QString getCaptionNoTablesDefined();
QString getMessageNoTablesDefined();
QString getCaptionNoTables();
QString getCaptionSelectTable();
void showNoTablesDefinedMessage();
bool confirmDeleteLinkedTable(int32_t kind, const QString& name);
bool confirmDeleteLinkedTableWithObjects(int32_t kind, const QString& name);
bool confirmDeleteTable(int32_t kind, const QString& name);
void showAssociatedTableChangedMessage(const QString& tableName);
QString getMessageNoFieldsInTableSource(const QString& tableName);
QString getMessageNoTextFieldInTable(const QString& tableName);
QString getMessageNoPictureFieldInTable(const QString& tableName);
QString getMessageNoRecordsInTable(const QString& tableName);
// The data command's state is passed in: whether its filter is applied and
// its linked table's name with its kind caption.
void showNoRecordsToPrintMessage(bool filterApplied, const QString& linkedTableNameWithCategory);
void showNoRecordsInFilteredTableMessage(const QString& tableName);
void showNoRecordsInTableMessage(const QString& tableName);
void showNoFieldsInTableSourceMessage(const QString& tableName);
void showNoTableSelectedErrorMessage();

// Joins.
QString getMessageInvalidJoin();
QString getMessageClickAddToCreateJoin();
QString getMessageSelectJoinToView();
void showEnterUniqueJoinNameMessage();
void showInvalidJoinNameMessage();
void showJoinNameExistsMessage(const QString& joinName);
void showJoinNeedsTwoTablesMessage();
void showSelectLeftTableMessage();
void showSelectRightTableMessage();
void showSameJoinTablesMessage();
void showInvalidJoinRelationshipMessage();

// A name with its kind caption in front: "Table: Employees".
QString getTableNameWithCategory(int32_t kind, const QString& name);

} // namespace modMSGDB
