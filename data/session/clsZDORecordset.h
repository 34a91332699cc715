#pragma once
// The recordset of a data session: the rows of its command read into a
// client-side recordset (platform/ado: their keys in the engine's order,
// their values as they are visited), moved through, searched and edited
// there. They are read again only when the statement that would run
// changed. Edits go back row by row through the row's identity (the
// primary key or the SQLite rowid); a row that another connection changed
// since it was read is reported as a conflict, never overwritten. Without
// such an identity the recordset is read-only and every write is refused.
#include "core/collections/clsTokenValuePairList.h"
#include "data/session/infZDOQuantitySource.h"
#include "data/session/infZDORecordset.h"
#include "platform/ado/adoRecordset.h"

#include <optional>

class clsZDORecordset : public infZDORecordset, private infZDOQuantitySource {
public:
    clsZDORecordset();
    ~clsZDORecordset() override;

    QString className() const override { return QStringLiteral("clsZDORecordset"); }
    QString writeObject() const override;
    bool readObject(const QString& buffer) override;
    bool assignObject(const infPersistent& other) override;
    // Same options, selection and quantity (and auto-update flag).
    bool isSameAs(const clsZDORecordset* other) const;

    void setActiveCommand(clsZDOCommand* command) override;
    clsZDOCommand* getActiveCommand() const override { return m_command; }
    void setEventSink(infZDORecordsetEvents* sink) override { m_sink = sink; }
    void setAutoUpdate(bool on) override { m_autoUpdate = on; }
    bool getAutoUpdate() const override { return m_autoUpdate; }

    bool synchronize() override;
    bool closeRecordset() override;
    bool isRecordsetOpen() const override { return m_rows.isOpen(); }
    bool isRecordsetUpdatable() const { return m_rows.isOpen() && m_rows.isUpdatable(); }
    bool containsRecords() const override { return m_rows.isOpen() && m_rows.recordCount() > 0; }
    bool isPointingToValidRecord() const override { return m_rows.isOpen() && m_rows.hasCurrentRecord(); }
    bool isBOF() const override { return m_rows.isOpen() && m_rows.isBOF(); }
    bool isEOF() const override { return m_rows.isOpen() && m_rows.isEOF(); }
    bool moveToFirstRecord() override;
    bool moveToLastRecord() override;
    bool moveToNextRecord() override;
    bool moveToPreviousRecord() override;
    bool moveToRecord(int32_t position) override;
    bool setAbsolutePosition(int32_t position) override;
    int32_t getAbsolutePosition() const override;
    bool requeryRecordset() override;
    bool moveToMatchingRecord(const QString& column, const QString& value, int32_t direction, int32_t startPosition,
                              bool looseMatch) override;
    int32_t getRecordCount() const override { return m_rows.isOpen() ? m_rows.recordCount() : 0; }
    QVariant getRecordIdentity(int32_t position) const override { return m_rows.rowIdentity(position); }
    // The position of the record that identity names (see
    // ado::Recordset::positionOfIdentity); 0 for none.
    int32_t positionOfIdentity(const QVariant& identity) const
    {
        return m_rows.isOpen() ? m_rows.positionOfIdentity(identity) : 0;
    }

    QVariant getFieldValue(const QString& column) const override;
    bool doesFieldExist(const QString& column) const override;
    QStringList getFieldNames() const override { return m_rows.fieldNames(); }
    ZDOXColumnListPtr getZDOXColumnList() override;
    ZDOXColumnListPtr getDeclaredColumnList() override;
    // The fetched columns of every supported type but binary.
    ZDOXColumnListPtr getFetchedZDOXColumnList() const;
    // The value of a fetched column only (no derived recordset).
    QVariant getFetchedFieldValue(const QString& column) const;
    // The record grid's text of a fetched column: "Binary Data" for binary
    // types, "True"/"False" (empty for no value) for Booleans, the value's
    // text for other supported types, "Unsupported Data" otherwise.
    QString getFieldValueForRecordGrid(int32_t adoType, const QString& column) const;
    // The grid text, in the delimiter for text types.
    QString getDelimitedFieldValue(const QString& delimiter, int32_t adoType, const QString& column) const;

    // Derived recordsets over a private copy of the SELECT-model command,
    // opened once, owned by the caller; none for another kind of command,
    // a closed recordset or missing choices.
    std::unique_ptr<clsZDORecordset> getBlankRow();
    std::unique_ptr<clsZDORecordset> getAllColumnsForCurrentRow();
    std::unique_ptr<clsZDORecordset> getAdditionalColumnsForCurrentRow(const clsZDOSelectColumnChoice* columns);
    // The rows whose named key columns hold the values (values[i] for
    // names[i]).
    std::unique_ptr<clsZDORecordset> getAdditionalColumnsForMatchingRow(const clsZDOSelectColumnChoice* columns,
                                                                        const QStringList& names,
                                                                        const QVariantList& values);
    std::unique_ptr<clsZDORecordset> getAdditionalColumnsForFilter(const clsZDOSelectColumnChoice* columns,
                                                                   const clsZDOSelectFilterChoice* filter);
    // The ADO type of a fetched column; 0 when there is none.
    int32_t getColumnType(const QString& column) const;
    // A fetched column of the current record as a design object reads it:
    // by its plain or table-qualified name ("Visitors.LastName"), without
    // regard to case, its value as the database gave it. Binary columns
    // (BLOB, bytea, ODBC binary) give their bytes and are marked so. nullopt
    // off a record or without the column; a failed read gives no value and
    // is kept for takeReadFailure.
    struct Column {
        QVariant value;
        bool binary = false;
    };
    std::optional<Column> getCurrentColumn(const QString& name) const;
    // Whether the open rows were read with a column of that name (plain or
    // table-qualified).
    bool hasFetchedColumn(const QString& name) const { return fetchedIndex(name) >= 0; }
    // The engine rows themselves.
    ado::Recordset& rows() { return m_rows; }
    const ado::Recordset& rows() const { return m_rows; }

    // Edits. Values are checked and converted for their column; a pair for
    // a column that is not fetched or cannot be written is not saved and is
    // named in the last error message (the edit still saves the others).
    bool setFieldValue(const QString& column, const QVariant& value);
    bool executeActionAddNew();
    bool executeActionUpdate();
    void cancelRecordsetUpdate();
    bool deleteRecord();
    bool updateRecordEntries(const clsTokenValuePairList* pairs);
    bool addRecord(const clsTokenValuePairList* pairs);
    bool editRecord(int32_t position, const clsTokenValuePairList* pairs);
    bool editMultipleRecords(const clsSelectionList* selection, const clsTokenValuePairList* pairs);
    // Deletes the selected rows by their identity inside one transaction:
    // all of them or, on any failure, none.
    bool deleteRecords(const clsSelectionList* selection);

    QString peekErrorMessage() const override { return m_error; }
    // The engine's error when moving to a record or reading a value failed
    // (the rows could not be read: a lost connection), then cleared. The
    // recordset reports such a failure as its error too, and answers no
    // value for it; a caller that walks the rows must not take that for
    // an empty field.
    QString takeReadFailure();
    QString readErrorMessage() override;

    void setRecordsetOptions(const clsZDORecordsetOptions* options) override;
    clsZDORecordsetOptions* getRecordsetOptions() override { return &m_options; }
    void setSelectionList(const clsSelectionList* list) override;
    SelectionListPtr getSelectionList() const override { return m_selection; }
    void setZDOQuantity(const clsZDOQuantity* quantity);
    clsZDOQuantity* getZDOQuantity() override { return &m_quantity; }
    bool synchronizeZDOQuantity() override { return m_quantity.synchronize(this); }

private:
    // The numbering that names the rows of a custom join linked by name;
    // empty when the name is not a join.
    QString joinNumbering(const ado::Connection& connection, const QString& linked) const;
    void commandModified() override;
    void commandFree() override { closeRecordset(); }
    // infZDOQuantitySource
    bool readColumnValues(const QString& column, QList<QVariant>& values) override;

    bool fail(const QString& message);
    // Reports the rows' last error as a failed read; false.
    bool failedRead();
    // The columns that identify a row: the primary key, else the match
    // columns; none for a command that is not a SELECT model.
    ZDOXColumnListPtr getKeyColumnList();
    QVariant getColumnValueForFilterCriteria(const QString& column) const;
    std::unique_ptr<clsZDORecordset> additionalColumnsForKeys(const clsZDOSelectColumnChoice* columns,
                                                              const ZDOXColumnListPtr& keys,
                                                              const QList<QVariant>& values);
    // The field index of a fetched column; a qualified name (table.column)
    // is tried by its column too.
    int fetchedIndex(const QString& column) const;
    // The current record's value of the fetched field at index, as
    // getFetchedFieldValue gives it.
    QVariant fetchedValueAt(int index) const;
    bool requireEditable();
    int32_t typeOfField(int index) const;

    clsZDOCommand* m_command = nullptr;
    infZDORecordsetEvents* m_sink = nullptr;
    bool m_autoUpdate = false;
    bool m_synchronizing = false;
    clsZDORecordsetOptions m_options;
    SelectionListPtr m_selection = std::make_shared<clsSelectionList>();
    clsZDOQuantity m_quantity;
    ado::Recordset m_rows;
    std::unique_ptr<clsZDOCommand> m_openedOn;
    QString m_openedSql;                                  // what the rows were read with
    QVariantList m_openedValues;
    QString m_openedTable;
    const void* m_openedConnection = nullptr;
    std::unique_ptr<clsZDOCommand> m_ownCommand;          // a derived recordset's private command
    std::unique_ptr<clsZDORecordset> m_additionalColumns; // the last row read for a column not fetched
    QList<int32_t> m_types;   // ADO type per fetched field
    QString m_error;
    QString m_readFailure;
};
