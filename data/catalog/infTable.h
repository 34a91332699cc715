#pragma once
// How a record of the company file maps itself to and from one row of its
// table. The stores build their INSERT and UPDATE statements from the
// column/value pairs and fill records from a recordset positioned on a row.
#include <memory>

class clsTokenValuePairList;
class infZDORecordset;

class infTable {
public:
    virtual ~infTable() = default;
    // One pair per column the record writes (column name, value), in the
    // record's own order; an auto-numbered key column is not among them.
    virtual std::shared_ptr<clsTokenValuePairList> getColumnValuePairs() const { return nullptr; }
    // Reads the fields from the current row, each by column name; large
    // binary columns only when loadBinary is set. False, the record
    // unchanged, without a recordset or a current row.
    virtual bool loadFromRS(infZDORecordset* recordset, bool loadBinary)
    {
        (void)recordset;
        (void)loadBinary;
        return false;
    }
};
