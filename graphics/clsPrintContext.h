#pragma once
// The print job a draw pass belongs to, as the print engine prepares it and
// hands it down to every object it draws: the printer's type and whether it
// is a thermal label printer, the copies of each label, whether the
// document is bound to the records of its data session (the draw context's
// data set holds them, standing on the record being printed), the number
// of duplicate copies, the page, label and cell counters, the print
// controller and the job's shared state. Outside a job (design views) there
// is no printer, one copy, no binding and no controller.
#include "graphics/clsPrintCounter.h"
#include "graphics/clsPrintJobState.h"
#include "graphics/infPrintController.h"

#include <cstdint>
#include <memory>

class clsPrintContext {
public:
    int32_t getPrinterType() const { return m_printerType; }
    bool isThermalPrinter() const { return m_thermalPrinter; }
    // The type code of the job's printer, and whether the printer layer's
    // rule counts it as a thermal label printer.
    void setPrinter(int32_t printerType, bool thermal)
    {
        m_printerType = printerType;
        m_thermalPrinter = thermal;
    }
    // Copies of each label (the document's print options).
    int32_t getCopies() const { return m_copies; }
    void setCopies(int32_t copies) { m_copies = copies; }
    bool isLinkedWithDB() const { return m_linkedWithDB; }
    void setLinkedWithDB(bool linked) { m_linkedWithDB = linked; }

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

    // Copies the printer, copies, binding and duplicate copies, then each
    // counter and the controller through their own copy; a source without
    // a controller leaves ours. The job state is shared, not copied.
    void assignObject(const clsPrintContext* source);

private:
    int32_t m_printerType = 0;
    bool m_thermalPrinter = false;
    int32_t m_copies = 1;
    bool m_linkedWithDB = false;
    int32_t m_duplicateCopies = 0;
    clsPrintCounter m_pages;
    clsPrintCounter m_labels;
    clsPrintCounter m_cells;
    std::shared_ptr<infPrintController> m_controller;
    std::shared_ptr<clsPrintJobState> m_jobState;
};
