#pragma once
// What a print job writes back into the records it printed: once the
// printer took their labels, the auto-update rules of the session's record
// view (a printed flag, a count, the date) go into those records, found by
// their keys. One per job: it counts the job's labels and copies per
// record and keeps the table it writes to open from batch to batch. The
// records printed together (a page the printer took on its own, or a whole
// document it took at once) are written in one transaction, each distinct
// statement prepared once: a job commits once per batch, never once per
// card, and a batch is written whole or not at all.
#include <QString>
#include <cstdint>
#include <memory>
#include <vector>

class clsDocument;
class clsDrawContext;
class clsKeyedTable;
class clsZDORecordset;

class clsPrintedRecords {
public:
    clsPrintedRecords();
    ~clsPrintedRecords();

    // Starts a job's count afresh.
    void startJob();
    // The same for the records of one batch the printer took, in order,
    // written together in one transaction; true when one was written. When
    // the transaction fails the records are written one by one and the
    // first failure is shown.
    bool updateBatch(const clsDocument& document, clsZDORecordset& records, const std::vector<int32_t>& positions,
                     int32_t action, const clsDrawContext& context);
    // The record positions marked printed since the job started, in order.
    const std::vector<int32_t>& markedPrinted() const { return m_marked; }

private:
    // The session's table opened for writing (kept from batch to batch);
    // false, with the reason in m_openError, when it cannot be, or when the
    // user set the source read-only.
    bool openTable(const clsDocument& document);

    struct LabelCount {
        int32_t position = 0;
        int32_t label = 0;
        int32_t copy = 0;
    };
    LabelCount m_count;
    std::vector<int32_t> m_marked;
    std::shared_ptr<clsKeyedTable> m_table;
    QString m_openError;
    bool m_openErrorShown = false;
};
