#include "images/idscan/modScanner.h"

#include "core/taggedtext/modClasses.h"
#include "images/idscan/clsScannerScanShell.h"

namespace modScanner {

ScannerPtr createScanner(int32_t scannerType)
{
    if (scannerType != 0)
        return nullptr;
    return std::make_shared<clsScannerScanShell>();
}

void registerClasses()
{
    modClasses::registerClass<clsScannerScanShell>(QStringLiteral("clsScannerScanShell"));
}

} // namespace modScanner
