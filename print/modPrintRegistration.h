#pragma once
// The print layer's stored classes and the services it answers for the
// layers below: the draw services' printer, link and copy questions (the
// record questions are handed to the data layer's answer), and the
// printer's paper sizes and paper choice.
#include "document/infDocumentServices.h"
#include "graphics/modDrawServices.h"

#include <QStringList>
#include <memory>

namespace modPrintRegistration {

// "clsPrintOptions" and "clsPrinterSettings": documents load them.
void registerClasses();
QStringList storedClassNames();

} // namespace modPrintRegistration

// The document's printer type, data link and copies from its own printer
// settings and print options; the record questions go to recordAnswers.
class clsPrintDrawServices : public infDrawServices {
public:
    explicit clsPrintDrawServices(std::shared_ptr<infDrawServices> recordAnswers);
    int32_t printerType(const clsDocument& document) const override;
    bool isLinkedWithDB(const clsDocument& document) const override;
    int32_t copies(const clsDocument& document) const override;
    std::shared_ptr<clsZDORecordset> sessionRecordset(const clsDocument& document) const override;
    int32_t printSelectionIndex(const clsDocument& document, int32_t recordPosition) const override;
    int32_t printSelectionCount(const clsDocument& document) const override;
    bool quantityAppliesToPrinting(const clsDocument& document) const override;
    int32_t quantity(const clsDocument& document, int32_t index) const override;
    int32_t quantityUpto(const clsDocument& document, int32_t n) const override;
    int32_t absolutePosition(const clsZDORecordset& records) const override;
    // Printers are chosen per job: there is no application printer.
    std::shared_ptr<clsDrawTarget> currentPrinter() const override { return nullptr; }

private:
    std::shared_ptr<infDrawServices> m_records;
};

// Standard paper numbers' sizes, and the paper choice of the printer
// settings' printer.
class clsPrintPaperSizes : public infPaperSizes {
public:
    bool paperSize(int32_t paperNumber, double& width, double& height) const override;
    bool autoSelectPaper(infPersistent& printerSettings, double width, double height,
                         int32_t orientation) const override;
};
