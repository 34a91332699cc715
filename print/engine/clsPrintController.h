#pragma once
// Plans one print job over a document: the total of labels, the pages, the
// cells and labels of each page, the label and record number of each cell,
// and whether the job pulls records, is linked with a database, is
// serialised or prompted. Nothing is cached: every answer is computed from
// the document's page settings, print options and records at the call, in
// 32-bit arithmetic (a count leaving 32 bits reads 0).
#include "graphics/infPrintController.h"

#include <cstdint>
#include <memory>

class clsDocument;
class clsDrawContext;
class clsZDORecordset;

class clsPrintController : public infPrintController {
public:
    // The plan of the job the context draws; nullptr when the context has
    // none (or another kind of controller).
    static std::shared_ptr<clsPrintController> ofJob(const clsDrawContext& context);

    void assignObject(const infPrintController& source) override;
    std::shared_ptr<infPrintController> clone() const override;

    bool isInitialized() const { return m_document != nullptr; }
    // Set the document first: the recordset reads its link flag.
    void setDocument(std::shared_ptr<clsDocument> document);
    std::shared_ptr<clsDocument> getDocument() const { return m_document; }
    void setRecordset(const std::shared_ptr<clsZDORecordset>& records);

    bool isPullingFromDB() const { return m_pulling; }
    bool isLinkedWithDB() const { return m_linked; }
    bool isSerialized() const { return m_serialized; }
    bool isPrompted() const { return m_prompted; }

    int32_t getTotalLabelsToPrint() const;
    int32_t getLabelsToPrintOnPage(int32_t page) const;
    void getCellsToPrintOnPage(int32_t page, int32_t& startCell, int32_t& endCell) const;
    int32_t getTotalPagesToPrint() const;
    int32_t getLabelNumber(int32_t page, int32_t cell) const;
    int32_t getRecordNumber(int32_t page, int32_t cell) const;
    bool isLastPageFull() const;

    // The plan's quantities: labels per page, copies per record, start cell.
    int32_t labelsPerPage() const;
    int32_t copiesPerRecord() const;
    int32_t startCell() const;

private:
    // The records the job prints: those given, else the document's
    // session's.
    std::shared_ptr<clsZDORecordset> jobRecords() const;

    std::shared_ptr<clsDocument> m_document;
    std::shared_ptr<clsZDORecordset> m_records;
    bool m_pulling = false;
    bool m_linked = false;
    bool m_serialized = false;
    bool m_prompted = false;
};
