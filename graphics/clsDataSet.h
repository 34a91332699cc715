#pragma once
// The data a draw pass reads: the job's system data (its date and time),
// the user-defined data and the records (the recordset of the document's
// data session, standing on the record being drawn; none in design views
// of unbound documents).
#include "graphics/clsSystemData.h"
#include "graphics/clsUserDefinedData.h"

#include <memory>

class clsZDORecordset;

class clsDataSet {
public:
    std::shared_ptr<clsZDORecordset> getRecords() const { return m_records; }
    void setRecords(std::shared_ptr<clsZDORecordset> records) { m_records = std::move(records); }

    // The held system data; setting copies the values into it.
    clsSystemData& getSystemData() { return m_systemData; }
    const clsSystemData& getSystemData() const { return m_systemData; }
    void setSystemData(const clsSystemData* data) { m_systemData.assignObject(data); }
    clsUserDefinedData& getUserDefinedData() { return m_userData; }
    const clsUserDefinedData& getUserDefinedData() const { return m_userData; }
    void setUserDefinedData(const clsUserDefinedData* data) { m_userData.assignObject(data); }

    // Takes over the source's records reference and copies its system and
    // user-defined data into the held ones.
    void assignObject(const clsDataSet* source)
    {
        if (source) {
            m_records = source->m_records;
            m_systemData.assignObject(&source->m_systemData);
            m_userData.assignObject(&source->m_userData);
        }
    }

private:
    clsSystemData m_systemData;
    clsUserDefinedData m_userData;
    std::shared_ptr<clsZDORecordset> m_records;
};
