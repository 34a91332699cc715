#pragma once
// A search through the records of a recordset for a text, one step per
// call: from the current record one record on in the search direction,
// wrapping round at the ends, to the next record that holds the text.
// A step first lets the recordset find the nearest match by value (where
// the criteria allow: no case, any part or the whole field), then scans
// record by record, reading each searched field as text. A step that ends
// without a match leaves a message ("not found", or "searched" when the
// search had found something before) and raises setLastRecordPosition.
#include "data/filter/clsZDOFindCriteria.h"
#include "data/filter/infZDOFindDialogs.h"

#include <QString>
#include <QStringList>
#include <cstdint>

class clsZDORecordset;

class infZDOFindEvents {
public:
    virtual ~infZDOFindEvents() = default;
    virtual void matchFound(int32_t position) = 0;
    virtual void setLastRecordPosition() = 0;
};

class clsZDOFind : private infZDOFindProcess {
public:
    clsZDOFind() = default;
    ~clsZDOFind() override = default;

    void assignObject(const clsZDOFind* other);
    void setEventSink(infZDOFindEvents* sink) { m_sink = sink; }

    // A copy of the criteria; none resets them to new defaults.
    void setFindCriteria(const clsZDOFindCriteria* criteria);
    clsZDOFindCriteria* getFindCriteria() { return &m_criteria; }
    const clsZDOFindCriteria* getFindCriteria() const { return &m_criteria; }
    void setZDORecordset(clsZDORecordset* recordset) { m_recordset = recordset; }
    clsZDORecordset* getZDORecordset() const { return m_recordset; }
    void setFirstMatchPosition(int32_t position) { m_firstMatch = position; }
    int32_t getFirstMatchPosition() const { return m_firstMatch; }
    void setCancelSearch(bool on) { m_cancel = on; }
    bool getCancelSearch() const { return m_cancel; }

    // Shows "Specify Criteria" for a searchable recordset; true on OK.
    bool showDialog(clsZDORecordset* recordset);
    // One search step; silent runs without the progress dialog.
    void findRecord(clsZDORecordset* recordset, int32_t searchDirection, bool silentMode);
    void resetSearch() { m_firstMatch = 0; }
    bool hasMessage() const { return !m_message.isEmpty(); }
    QString readMessage();

    bool moveBackward();
    bool moveForward();
    bool isValuePresentInRecord();
    bool moveToMatchingRecordFast();

    // The columns a step searches: the look-in column, or every column of
    // the find category.
    QStringList searchColumns() const;

private:
    void startProcess() override;
    void endProcess() override;

    void initiateFind();
    void startSearch(bool silentMode);
    void setMessage(const QString& text) { m_message = text; }
    bool findNext();
    bool moveToNextPosition();
    bool matched();

    clsZDOFindCriteria m_criteria;
    clsZDORecordset* m_recordset = nullptr;
    infZDOFindEvents* m_sink = nullptr;
    int32_t m_firstMatch = 0;
    bool m_cancel = false;
    bool m_inProgress = false;
    QString m_message;
};
