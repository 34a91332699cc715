/*
 * Works out how many labels and pages a job has, which cells each page uses and which record a
 * cell shows. Labels fill the cells in order, from the start cell on page one and from cell 1 on
 * later pages, and all page sums rest on getTotalLabelsToPrint. Nothing is stored between calls
 * except the document, the records and a few flags, so changed options count at the next call.
 * setDocument must come before setRecordset, which reads the linked flag it sets.
 */
#include "print/engine/clsPrintController.h"

#include "document/clsDocument.h"
#include "graphics/clsDrawContext.h"
#include "data/session/clsZDORecordset.h"
#include "print/engine/clsPrintOptions.h"

#include <algorithm>
#include <limits>

namespace {

// Both limits are included, so a value that passes can be cast to 32 bits unchanged.
bool fits(int64_t v)
{
    return v >= std::numeric_limits<int32_t>::min() && v <= std::numeric_limits<int32_t>::max();
}

} // namespace

// Null when the context's controller is of another class.
std::shared_ptr<clsPrintController> clsPrintController::ofJob(const clsDrawContext& context)
{
    return std::dynamic_pointer_cast<clsPrintController>(context.getPrintContext().getPrintController());
}

void clsPrintController::assignObject(const infPrintController& source)
{
    // A source of another class changes nothing. Otherwise the document and records are shared
    // with the source, not copied, and a clone shares them likewise.
    const auto* o = dynamic_cast<const clsPrintController*>(&source);
    if (!o)
        return;
    m_document = o->m_document;
    m_records = o->m_records;
    m_pulling = o->m_pulling;
    m_linked = o->m_linked;
    m_serialized = o->m_serialized;
    m_prompted = o->m_prompted;
}

std::shared_ptr<infPrintController> clsPrintController::clone() const
{
    auto c = std::make_shared<clsPrintController>();
    c->assignObject(*this);
    return c;
}

void clsPrintController::setDocument(std::shared_ptr<clsDocument> document)
{
    m_document = std::move(document);
    // Without a document the flags keep their old values, which is why the methods below test
    // m_document besides m_linked.
    if (!m_document)
        return;
    m_linked = m_document->isLinkedWithDB();
    m_serialized = m_document->isSerialized();
    m_prompted = m_document->requiresPrompting();
}

void clsPrintController::setRecordset(const std::shared_ptr<clsZDORecordset>& recordset)
{
    m_records = recordset;
    m_pulling = recordset && m_linked && recordset->getRecordCount() > 0;
}

std::shared_ptr<clsZDORecordset> clsPrintController::jobRecords() const
{
    // Records set here win over the document's session recordset; with neither records nor
    // document the answer is null.
    return m_records || !m_document ? m_records : m_document->getSessionRecordset();
}

int32_t clsPrintController::labelsPerPage() const
{
    // At least 1, because the page count divides by it.
    return m_document ? std::max(1, m_document->getPageSettings()->getLabelsPerPage()) : 1;
}

int32_t clsPrintController::copiesPerRecord() const
{
    const auto options = m_document ? clsPrintOptions::ofDocument(*m_document) : nullptr;
    return options ? std::max(1, options->getCopies()) : 1;
}

int32_t clsPrintController::startCell() const
{
    const auto options = m_document ? clsPrintOptions::ofDocument(*m_document) : nullptr;
    const int32_t s = options ? options->getStartPrintingAt() : 1;
    // Held between 1 and the cells of a page, so page one has room for at least one label.
    return std::max(1, std::min(s, labelsPerPage()));
}

int32_t clsPrintController::getTotalLabelsToPrint() const
{
    const int64_t c = copiesPerRecord();
    if (!m_linked || !m_document)
        return static_cast<int32_t>(c);
    const auto records = jobRecords();
    if (!records)
        return 0;
    // The quantity total replaces the copies here rather than multiplying them. Otherwise 12
    // selected records at 3 copies give 36 labels.
    if (records->getZDOQuantity()->getApplyToPrinting()) {
        const int64_t quantity = records->getZDOQuantity()->getTotalQuantity();
        return fits(quantity) ? std::max(0, static_cast<int32_t>(quantity)) : 0;
    }
    const int64_t total = static_cast<int64_t>(records->getSelectionList()->getNumberOfItems()) * c;
    return fits(total) ? static_cast<int32_t>(total) : 0;
}

int32_t clsPrintController::getTotalPagesToPrint() const
{
    const int64_t t = getTotalLabelsToPrint();
    const int64_t l = labelsPerPage();
    // Skipped cells count as used and the division rounds up: 25 labels, 10 per page, from cell 4
    // give (25 + 3 + 9) / 10 = 3 pages. A job without labels still counts as one page.
    const int64_t pages = (t + (startCell() - 1) + (l - 1)) / l;
    return static_cast<int32_t>(std::max<int64_t>(1, fits(pages) ? pages : 1));
}

int32_t clsPrintController::getLabelsToPrintOnPage(int32_t page) const
{
    if (page <= 0)
        return 0;
    const int64_t t = getTotalLabelsToPrint();
    const int64_t l = labelsPerPage();
    const int64_t s = startCell();
    // In that example page one holds 10 - 4 + 1 = 7 labels, page two 10 and page three 25 - 20 + 3
    // = 8, together 25.
    const int64_t n = page == 1 ? std::min(l - s + 1, t) : std::min(l, t - (page - 1) * l + (s - 1));
    return fits(n) ? static_cast<int32_t>(n) : 0;
}

void clsPrintController::getCellsToPrintOnPage(int32_t page, int32_t& startCellOut, int32_t& endCell) const
{
    startCellOut = page == 1 ? startCell() : 1;
    // The end cell is included: 4 to 10 on page one, 1 to 8 on page three. Without labels it lies
    // one before the start, an empty range.
    endCell = startCellOut + getLabelsToPrintOnPage(page) - 1;
}

int32_t clsPrintController::getLabelNumber(int32_t page, int32_t cell) const
{
    const int64_t p = std::max(1, page);
    const int64_t c = std::max(1, cell);
    // With 10 cells and start cell 4, page one's cell 4 is label 1 and page two's cell 1 is 10 + 1
    // - 4 + 1 = 8.
    const int64_t n = (p - 1) * labelsPerPage() + c - startCell() + 1;
    return fits(n) ? static_cast<int32_t>(n) : 0;
}

int32_t clsPrintController::getRecordNumber(int32_t page, int32_t cell) const
{
    const int32_t n = getLabelNumber(page, cell);
    if (!m_linked || !m_document)
        return 1;
    const auto records = jobRecords();
    if (!records)
        return 0;
    int32_t index = 0;
    if (records->getZDOQuantity()->getApplyToPrinting())
        index = records->getZDOQuantity()->getRecordIndex(n);
    else
        index = (n - 1) / copiesPerRecord() + 1;
    return records->getSelectionList()->getItem(index);
}

bool clsPrintController::isLastPageFull() const
{
    // Skipped cells are not labels, so a single page begun at cell 4 is not full even when its
    // last cell is used.
    return getLabelsToPrintOnPage(getTotalPagesToPrint()) == labelsPerPage();
}
