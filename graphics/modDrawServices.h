#pragma once
// What a draw context asks of the document, its data session and the
// printer, answered by the subsystems above graphics. They register these
// functions at start-up; a function not registered counts as a read that
// fails (0, False or none).
#include <cstdint>
#include <functional>
#include <memory>

class clsDocument;
class clsZDORecordset;
class clsDrawTarget;

namespace modDrawServices {

struct Services {
    // The printer type code of the document's printer settings.
    std::function<int32_t(const clsDocument&)> printerType;
    std::function<bool(const clsDocument&)> isLinkedWithDB;
    // Copies of each label (the document's print options).
    std::function<int32_t(const clsDocument&)> copies;
    // The recordset of the document's data session; none without a session.
    std::function<std::shared_ptr<clsZDORecordset>(const clsDocument&)> sessionRecordset;
    // The 1-based ordinal of a record position in the session's print
    // selection (0 when not selected), and the selection's size.
    std::function<int32_t(const clsDocument&, int32_t recordPosition)> printSelectionIndex;
    std::function<int32_t(const clsDocument&)> printSelectionCount;
    // The per-record quantities of the session.
    std::function<bool(const clsDocument&)> quantityAppliesToPrinting;
    std::function<int32_t(const clsDocument&, int32_t index)> quantity;
    std::function<int32_t(const clsDocument&, int32_t n)> quantityUpto;
    // The 1-based position of the current record.
    std::function<int32_t(const clsZDORecordset&)> absolutePosition;
    // The application's current printer as a drawing target.
    std::function<std::shared_ptr<clsDrawTarget>()> currentPrinter;
};

void setServices(Services services);
const Services& services();

// Printer type codes of the thermal label printers (EPL2 6, ZPL2 7).
bool isThermalPrinterType(int32_t printerType);

} // namespace modDrawServices
