#pragma once
// What the print engine asks of the data layer about the records of a job,
// answered through the service the composition root installs: the record
// count of the recordset, moving it to a record, the print selection's
// items, the per-record quantities, and writing a record's auto-update
// fields once its label was printed.
#include <QString>
#include <cstdint>

class clsDocument;
class clsDrawContext;
class clsZDORecordset;

class infPrintRecords {
public:
    static constexpr const char* serviceName = "infPrintRecords";
    virtual ~infPrintRecords() = default;
    // 0 or below when the count is unknown.
    virtual int32_t recordCount(const clsZDORecordset& records) const = 0;
    // Moves to the 1-based record position; false when it cannot.
    virtual bool setAbsolutePosition(clsZDORecordset& records, int32_t position) const = 0;
    // The i-th selected record position of the document's print selection
    // (from 1, over its ranges in order); 0 beyond the selection.
    virtual int32_t selectionItem(const clsDocument& document, int32_t index) const = 0;
    // The sum of the per-record quantities.
    virtual int32_t totalQuantity(const clsDocument& document) const = 0;
    // The smallest selection index whose quantities add up to the label
    // number or more; one past the last quantity when they never do.
    virtual int32_t quantityRecordIndex(const clsDocument& document, int32_t labelNumber) const = 0;
    // The error of a failed read of the records (a lost connection) since
    // the last call, then forgotten; empty when every read succeeded.
    virtual QString takeReadFailure(clsZDORecordset& records) const = 0;
    // Writes the auto-update fields of the record at that position for the
    // action (2: label or card printed); false when they were not written.
    virtual bool updateAutoUpdateFields(const clsDocument& document, clsZDORecordset& records,
                                        int32_t recordPosition, int32_t action, clsDrawContext& context) const = 0;
};
