#pragma once
// The print layer's stored classes and the service it answers for the
// document: the printer's paper sizes and paper choice.
#include "document/infDocumentServices.h"

#include <QStringList>
#include <memory>

namespace modPrintRegistration {

// "clsPrintOptions" and "clsPrinterSettings": documents load them.
void registerClasses();
QStringList storedClassNames();

} // namespace modPrintRegistration

// Standard paper numbers' sizes, and the paper choice of the printer
// settings' printer.
class clsPrintPaperSizes : public infPaperSizes {
public:
    bool paperSize(int32_t paperNumber, double& width, double& height) const override;
    bool autoSelectPaper(infPersistent& printerSettings, double width, double height,
                         int32_t orientation) const override;
};
