#pragma once
// The recordset of a data session as the session uses it: the rows its
// command returns, its options, the print selection and the print
// quantity; block "Recordset" ("RecordsetOptions", "SelectionList",
// "Quantity"). The class registered as "clsZDORecordset" gives it; the
// session makes its recordset by that name.
//
// clsZDORecordset (data/session/clsZDORecordset.h) is the class: it
// fetches the rows of its command once into a client-side recordset, moves
// through them, finds values and writes edits back by row identity.
#include "core/collections/clsSelectionList.h"
#include "core/taggedtext/infPersistent.h"
#include "data/catalog/clsZDOXColumnList.h"
#include "data/command/clsZDOCommand.h"
#include "data/session/clsZDOOptionRecords.h"
#include "data/session/clsZDOQuantity.h"

#include <QVariant>
#include <memory>

class infZDORecordsetEvents {
public:
    virtual ~infZDORecordsetEvents() = default;
    virtual void recordsetError(const QString& message) = 0;
    virtual void recordsetModified() = 0;
};

class infZDORecordset : public infPersistent, public infZDOCommandEvents {
public:
    QString getSaveTag() const override { return QStringLiteral("Recordset"); }

    // The command it opens on and follows (not owned).
    virtual void setActiveCommand(clsZDOCommand* command) = 0;
    virtual clsZDOCommand* getActiveCommand() const = 0;
    virtual void setEventSink(infZDORecordsetEvents* sink) = 0;
    virtual void setAutoUpdate(bool on) = 0;
    virtual bool getAutoUpdate() const = 0;

    // (Re)opens on the command when it or the options changed; true when
    // the rows are available. False keeps the engine's text.
    virtual bool synchronize() = 0;
    virtual bool closeRecordset() = 0;
    virtual bool isRecordsetOpen() const = 0;
    virtual bool containsRecords() const = 0;
    virtual bool isPointingToValidRecord() const = 0;
    virtual bool moveToFirstRecord() = 0;
    virtual int32_t getRecordCount() const = 0;
    // The current row's value of a column; Empty off a row.
    virtual QVariant getFieldValue(const QString& column) const = 0;
    virtual ZDOXColumnListPtr getZDOXColumnList() = 0;
    // The same columns with the data type, size and auto-number flag their
    // table declares, for those the command's columns hold: what the record
    // view compares its columns' attributes with. The engine's value types
    // differ from the declaration (SQLite gives a DATE column's values as
    // text and a REAL as a double; neither engine tells a query's numbered
    // key), and the view must not take one column for two.
    virtual ZDOXColumnListPtr getDeclaredColumnList() = 0;

    // Moving through the rows; positions are 1-based.
    virtual bool isBOF() const = 0;
    virtual bool isEOF() const = 0;
    virtual bool moveToLastRecord() = 0;
    virtual bool moveToNextRecord() = 0;
    virtual bool moveToPreviousRecord() = 0;
    virtual bool moveToRecord(int32_t position) = 0;
    virtual bool setAbsolutePosition(int32_t position) = 0;
    virtual int32_t getAbsolutePosition() const = 0;
    virtual bool requeryRecordset() = 0;
    // What names the record at a 1-based position whatever its place: the
    // linked table's key value, else the SQLite rowid (also of a file
    // source's rows read into memory), else the position in this read.
    // Invalid outside the records.
    virtual QVariant getRecordIdentity(int32_t position) const = 0;
    // Finds the first row from the start position on (direction 1 forward,
    // -1 backward) whose column equals the value, compared as a value of
    // the column's type; a loose match on a text column looks for the value
    // inside the text. True when it stopped on a row.
    virtual bool moveToMatchingRecord(const QString& column, const QString& value, int32_t direction,
                                      int32_t startPosition, bool looseMatch) = 0;
    virtual bool doesFieldExist(const QString& column) const = 0;
    // The current row's values by column name, in column order.
    virtual QStringList getFieldNames() const = 0;

    virtual QString peekErrorMessage() const = 0;
    virtual QString readErrorMessage() = 0;

    virtual void setRecordsetOptions(const clsZDORecordsetOptions* options) = 0;
    virtual clsZDORecordsetOptions* getRecordsetOptions() = 0;
    virtual void setSelectionList(const clsSelectionList* list) = 0;
    virtual SelectionListPtr getSelectionList() const = 0;
    virtual clsZDOQuantity* getZDOQuantity() = 0;
    virtual bool synchronizeZDOQuantity() = 0;
};

using ZDORecordsetPtr = std::shared_ptr<infZDORecordset>;
