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

QStringList storedClassNames()
{
    return {QStringLiteral("clsPrintOptions"), QStringLiteral("clsPrinterSettings"), QStringLiteral("clsMagStripe")};
}

} // namespace modPrintRegistration

clsPrintDrawServices::clsPrintDrawServices(std::shared_ptr<infDrawServices> recordAnswers)
    : m_records(std::move(recordAnswers))
{
}

int32_t clsPrintDrawServices::printerType(const clsDocument& document) const
{
    const auto settings = std::dynamic_pointer_cast<clsPrinterSettings>(document.getPrinterSettings());
    return settings ? settings->getPrinterType() : modPrinterTypes::ptNoPrinter;
}

bool clsPrintDrawServices::isLinkedWithDB(const clsDocument& document) const
{
    return document.isLinkedWithDB();
}

int32_t clsPrintDrawServices::copies(const clsDocument& document) const
{
    const auto options = std::dynamic_pointer_cast<clsPrintOptions>(document.getPrintOptions());
    return options ? options->getCopies() : 1;
}

std::shared_ptr<clsZDORecordset> clsPrintDrawServices::sessionRecordset(const clsDocument& d) const
{
    return m_records ? m_records->sessionRecordset(d) : nullptr;
}

int32_t clsPrintDrawServices::printSelectionIndex(const clsDocument& d, int32_t position) const
{
    return m_records ? m_records->printSelectionIndex(d, position) : 0;
}

int32_t clsPrintDrawServices::printSelectionCount(const clsDocument& d) const
{
    return m_records ? m_records->printSelectionCount(d) : 0;
}

bool clsPrintDrawServices::quantityAppliesToPrinting(const clsDocument& d) const
{
    return m_records && m_records->quantityAppliesToPrinting(d);
}

int32_t clsPrintDrawServices::quantity(const clsDocument& d, int32_t index) const
{
    return m_records ? m_records->quantity(d, index) : 0;
}

int32_t clsPrintDrawServices::quantityUpto(const clsDocument& d, int32_t n) const
{
    return m_records ? m_records->quantityUpto(d, n) : 0;
}

int32_t clsPrintDrawServices::absolutePosition(const clsZDORecordset& records) const
{
    return m_records ? m_records->absolutePosition(records) : 0;
}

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
    auto* settings = dynamic_cast<clsPrinterSettings*>(&printerSettings);
    if (!settings)
        return false;
    if (!settings->getPrinterObject())
        settings->synchronizeWithPrinter();
    return settings->autoSelectPaper(width, height, orientation);
}
