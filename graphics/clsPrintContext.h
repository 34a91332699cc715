#pragma once
// The print-job state a draw pass carries: the number of duplicate copies,
// the page, label and cell counters, the print controller and the job's
// shared state. Meaningful only while the print engine runs a print or a
// preview.
#include "graphics/clsPrintCounter.h"
#include "graphics/clsPrintJobState.h"
#include "graphics/infPrintController.h"

#include <cstdint>
#include <memory>

class clsPrintContext {
public:
    int32_t getDuplicateCopies() const { return m_duplicateCopies; }
    void setDuplicateCopies(int32_t n) { m_duplicateCopies = n; }
    clsPrintCounter& getPageCounter() { return m_pages; }
    clsPrintCounter& getLabelCounter() { return m_labels; }
    clsPrintCounter& getCellCounter() { return m_cells; }
    const clsPrintCounter& getPageCounter() const { return m_pages; }
    const clsPrintCounter& getLabelCounter() const { return m_labels; }
    const clsPrintCounter& getCellCounter() const { return m_cells; }
    std::shared_ptr<infPrintController> getPrintController() const { return m_controller; }
    void setPrintController(std::shared_ptr<infPrintController> controller) { m_controller = std::move(controller); }
    // The state the job shares with every copy of its context; none outside
    // a print job.
    std::shared_ptr<clsPrintJobState> getJobState() const { return m_jobState; }
    void setJobState(std::shared_ptr<clsPrintJobState> state) { m_jobState = std::move(state); }

    // Copies the duplicate copies, then each counter and the controller
    // through their own copy; a source without a controller leaves ours.
    // The job state is shared, not copied.
    void assignObject(const clsPrintContext* source);

private:
    int32_t m_duplicateCopies = 0;
    clsPrintCounter m_pages;
    clsPrintCounter m_labels;
    clsPrintCounter m_cells;
    std::shared_ptr<infPrintController> m_controller;
    std::shared_ptr<clsPrintJobState> m_jobState;
};
