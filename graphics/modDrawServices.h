#pragma once
// What a draw context asks of the document, its data session and the
// printer, answered by the layers above graphics through the
// infDrawServices service the composition root installs. The functions of
// modDrawServices ask it and answer the neutral value (0, False or none)
// when it is missing (reported) or its answer fails.
#include <cstdint>
#include <memory>

class clsDocument;
class clsZDORecordset;
class clsDrawTarget;

class infDrawServices {
public:
    static constexpr const char* serviceName = "infDrawServices";
    virtual ~infDrawServices() = default;
    // The printer type code of the document's printer settings.
    virtual int32_t printerType(const clsDocument& document) const = 0;
    virtual bool isLinkedWithDB(const clsDocument& document) const = 0;
    // Copies of each label (the document's print options).
    virtual int32_t copies(const clsDocument& document) const = 0;
    // The recordset of the document's data session; none without a session.
    virtual std::shared_ptr<clsZDORecordset> sessionRecordset(const clsDocument& document) const = 0;
    // The 1-based ordinal of a record position in the session's print
    // selection (0 when not selected), and the selection's size.
    virtual int32_t printSelectionIndex(const clsDocument& document, int32_t recordPosition) const = 0;
    virtual int32_t printSelectionCount(const clsDocument& document) const = 0;
    // The per-record quantities of the session.
    virtual bool quantityAppliesToPrinting(const clsDocument& document) const = 0;
    virtual int32_t quantity(const clsDocument& document, int32_t index) const = 0;
    virtual int32_t quantityUpto(const clsDocument& document, int32_t n) const = 0;
    // The 1-based position of the current record.
    virtual int32_t absolutePosition(const clsZDORecordset& records) const = 0;
    // The application's current printer as a drawing target.
    virtual std::shared_ptr<clsDrawTarget> currentPrinter() const = 0;
};

namespace modDrawServices {

int32_t printerType(const clsDocument& document);
bool isLinkedWithDB(const clsDocument& document);
int32_t copies(const clsDocument& document);
std::shared_ptr<clsZDORecordset> sessionRecordset(const clsDocument& document);
int32_t printSelectionIndex(const clsDocument& document, int32_t recordPosition);
int32_t printSelectionCount(const clsDocument& document);
bool quantityAppliesToPrinting(const clsDocument& document);
int32_t quantity(const clsDocument& document, int32_t index);
int32_t quantityUpto(const clsDocument& document, int32_t n);
int32_t absolutePosition(const clsZDORecordset& records);
std::shared_ptr<clsDrawTarget> currentPrinter();

// Printer type codes of the thermal label printers (EPL2 6, ZPL2 7).
bool isThermalPrinterType(int32_t printerType);

} // namespace modDrawServices
