#include "barcode/symbologies/modSymbologyFactory.h"

#include "barcode/symbologies/clsBarcodeCode128.h"
#include "barcode/symbologies/clsBarcodeEanUpc.h"
#include "barcode/symbologies/clsBarcodeIsbn.h"
#include "barcode/symbologies/clsBarcodeUcc128.h"
#include "barcode/symbologies/clsSymbologyPlaceholder.h"
#include "barcode/symbologies/modBarcodeAttributes.h"

namespace modSymbologyFactory {

SymbologyPtr createSymbology(int32_t code)
{
    using namespace modBarcodeAttributes;
    switch (code) {
    case UpcA: return std::make_shared<clsBarcodeUpcA>();
    case Ean13: return std::make_shared<clsBarcodeEan13>();
    case Isbn: return std::make_shared<clsBarcodeIsbn>();
    case Issn: return std::make_shared<clsBarcodeIssn>();
    case Supplement5: return std::make_shared<clsBarcodeSupplement5>();
    case Supplement2: return std::make_shared<clsBarcodeSupplement2>();
    case Code128: return std::make_shared<clsBarcodeCode128>();
    case Ucc128: return std::make_shared<clsBarcodeUcc128>();
    case UpcE: return std::make_shared<clsBarcodeUpcE>();
    case Ean8: return std::make_shared<clsBarcodeEAN8>();
    default:
        if (code >= 0 && code < kSymbologyCount)
            return std::make_shared<clsSymbologyPlaceholder>(code);
        return nullptr;
    }
}

} // namespace modSymbologyFactory
