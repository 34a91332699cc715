#include "print/printers/modPrint.h"

#include "document/clsDocument.h"
#include "print/printers/clsPrinterSettings.h"

namespace modPrint {

namespace {

std::shared_ptr<clsPrinterSettings> printerOf(const clsDocument& document)
{
    return clsPrinterSettings::ofDocument(document);
}

// The document properties of the two effects.
constexpr int32_t kTranslucentEffect = 12;
constexpr int32_t kMaskColour = 13;

} // namespace

bool usesGraphicsEffects(const clsDocument& document)
{
    return document.isPropertyTrue(kTranslucentEffect) || document.isPropertyTrue(kMaskColour) ||
        document.isTranslucent();
}

bool isPrintAsGraphicsNeeded(const clsDocument& document)
{
    const auto settings = printerOf(document);
    return settings && !settings->getPrintAsGraphics() && usesGraphicsEffects(document);
}

void fixPrintAsGraphics(clsDocument& document)
{
    if (const auto settings = printerOf(document)) {
        settings->setPrintAsGraphics(true);
        settings->setPrintInverted(false);
    }
}

} // namespace modPrint
