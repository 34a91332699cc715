#pragma once
// The data a draw pass reads: the records (the recordset of the document's
// data session; none in design views of unbound documents). The record
// type belongs to the data layer and is only referred to here.
#include <memory>

class clsZDORecordset;

class clsDataSet {
public:
    std::shared_ptr<clsZDORecordset> getRecords() const { return m_records; }
    void setRecords(std::shared_ptr<clsZDORecordset> records) { m_records = std::move(records); }

    // Takes over the source's records reference.
    void assignObject(const clsDataSet* source)
    {
        if (source)
            m_records = source->m_records;
    }

private:
    std::shared_ptr<clsZDORecordset> m_records;
};
