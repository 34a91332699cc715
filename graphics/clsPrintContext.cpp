#include "graphics/clsPrintContext.h"

void clsPrintContext::assignObject(const clsPrintContext* source)
{
    if (!source)
        return;
    m_printerType = source->m_printerType;
    m_thermalPrinter = source->m_thermalPrinter;
    m_copies = source->m_copies;
    m_linkedWithDB = source->m_linkedWithDB;
    m_duplicateCopies = source->m_duplicateCopies;
    m_pages.assignObject(&source->m_pages);
    m_labels.assignObject(&source->m_labels);
    m_cells.assignObject(&source->m_cells);
    if (source->m_jobState)
        m_jobState = source->m_jobState;
    if (source->m_controller) {
        if (m_controller)
            m_controller->assignObject(*source->m_controller);
        else
            m_controller = source->m_controller->clone();
    }
}
