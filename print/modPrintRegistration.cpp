/*
 * Ties the print layer to documents: it registers the classes a document can store by name, and
 * answers paper questions through Qt's page size table or the printer settings' own choice.
 */
#include "print/modPrintRegistration.h"

#include "core/taggedtext/modClasses.h"
#include "document/clsDocument.h"
#include "print/engine/clsPrintOptions.h"
#include "print/printers/clsPrinterSettings.h"
#include "print/printers/modPrinterTypes.h"
#include "print/stripe/clsMagStripe.h"

#include <QPageSize>

namespace modPrintRegistration {

void registerClasses()
{
    modClasses::registerClass<clsPrintOptions>(QStringLiteral("clsPrintOptions"));
    modClasses::registerClass<clsPrinterSettings>(QStringLiteral("clsPrinterSettings"));
    modClasses::registerClass<clsMagStripe>(QStringLiteral("clsMagStripe"));
}

// Repeats by hand the names given in registerClasses; the two lists have to change together.
QStringList storedClassNames()
{
    return {QStringLiteral("clsPrintOptions"), QStringLiteral("clsPrinterSettings"), QStringLiteral("clsMagStripe")};
}

} // namespace modPrintRegistration

// Width and height are in mils and are written only on success: number 1, Letter, gives 8.5 by 11
// inches, so 8500 by 11000. Numbers Qt does not know come back as Custom and answer false.
bool clsPrintPaperSizes::paperSize(int32_t paperNumber, double& width, double& height) const
{
    const QPageSize::PageSizeId id = QPageSize::id(paperNumber);
    if (id == QPageSize::Custom)
        return false;
    const QSizeF inches = QPageSize::size(id, QPageSize::Inch);
    if (!inches.isValid() || inches.isEmpty())
        return false;
    width = inches.width() * 1000.0;
    height = inches.height() * 1000.0;
    return true;
}

bool clsPrintPaperSizes::autoSelectPaper(infPersistent& printerSettings, double width, double height,
                                         int32_t orientation) const
{
    // The interface passes the general persistent type; settings of another class answer false and
    // stay unchanged.
    auto* settings = dynamic_cast<clsPrinterSettings*>(&printerSettings);
    if (!settings)
        return false;
    // Synchronizing is done only while the settings hold no printer object, and comes before the
    // choice, which is made for that printer.
    if (!settings->getPrinterObject())
        settings->synchronizeWithPrinter();
    return settings->autoSelectPaper(width, height, orientation);
}
