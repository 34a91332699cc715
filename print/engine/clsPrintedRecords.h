#pragma once
// What a print job writes back into the records it printed: after each
// label the printer took, the auto-update rules of the session's record
// view (a printed flag, a count, the date) go into that record, found by
// its key. One per job: it counts the job's labels and copies per record
// and keeps the table it writes to open from label to label. The records
// of a page are written in one transaction.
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
    // Writes the rules for the action (2: label or card printed) into the
    // record at the position, the records standing on it afterwards; false
    // when nothing was written (no rule fires, no key, or the table failed,
    // which is shown). The context stands at the job's last label.
    bool update(const clsDocument& document, clsZDORecordset& records, int32_t position, int32_t action,
                const clsDrawContext& context);
    // The same for the records of one page, in order, written together in
    // one transaction; true when one was written.
    bool updatePage(const clsDocument& document, clsZDORecordset& records, const std::vector<int32_t>& positions,
                    int32_t action, const clsDrawContext& context);
    // The record positions marked printed since the job started, in order.
    const std::vector<int32_t>& markedPrinted() const { return m_marked; }

private:
    enum class Result { written, nothing, failed };
    // One record's rules; a failure is shown when report is set.
    Result write(const clsDocument& document, clsZDORecordset& records, int32_t position, int32_t action,
                 const clsDrawContext& context, bool report);
    // The session's table opened for writing (kept from label to label).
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
};
