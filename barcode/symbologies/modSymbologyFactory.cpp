/*
 * Maps a symbology code to a newly made object of the class that implements it, handed back
 * through the common infSymbology interface. The choice uses the enum constants alone and does not
 * look into the attribute table.
 */
#include "barcode/symbologies/modSymbologyFactory.h"

#include "barcode/symbologies/clsBarcode2Of5.h"
#include "barcode/symbologies/clsBarcodeAustraliaPost.h"
#include "barcode/symbologies/clsBarcodeCodabar.h"
#include "barcode/symbologies/clsBarcodeCode128.h"
#include "barcode/symbologies/clsBarcodeCode39.h"
#include "barcode/symbologies/clsBarcodeCode93.h"
#include "barcode/symbologies/clsBarcodeEanUpc.h"
#include "barcode/symbologies/clsBarcodeIsbn.h"
#include "barcode/symbologies/clsBarcodeMSI.h"
#include "barcode/symbologies/clsBarcodePostnet.h"
#include "barcode/symbologies/clsBarcodeRoyalMail.h"
#include "barcode/symbologies/clsBarcodeUcc128.h"
#include "barcode/symbologies/modBarcodeAttributes.h"

namespace modSymbologyFactory {

// Callers own the result through a shared pointer and get a separate object per call, so settings
// changed on one barcode's symbology do not reach another's. Test for nullptr before use.
SymbologyPtr createSymbology(int32_t code)
{
    using namespace modBarcodeAttributes;
    // The switch runs over a plain integer, so the compiler does not warn about an enum constant
    // without a case; a new code needs its line here as well as its table row.
    switch (code) {
    case UpcA: return std::make_shared<clsBarcodeUpcA>();
    case Postnet: return std::make_shared<clsBarcodePostnet>();
    case Ean13: return std::make_shared<clsBarcodeEan13>();
    case Isbn: return std::make_shared<clsBarcodeIsbn>();
    case Issn: return std::make_shared<clsBarcodeIssn>();
    case Code39: return std::make_shared<clsBarcodeCode39>();
    case Supplement5: return std::make_shared<clsBarcodeSupplement5>();
    case Supplement2: return std::make_shared<clsBarcodeSupplement2>();
    case Code128: return std::make_shared<clsBarcodeCode128>();
    // The class name says Standard where the enum says Industrial.
    case Industrial2Of5: return std::make_shared<clsBarcodeStandard2Of5>();
    case Interleaved2Of5: return std::make_shared<clsBarcodeInterleaved2Of5>();
    case Codabar: return std::make_shared<clsBarcodeCodabar>();
    case Ucc128: return std::make_shared<clsBarcodeUcc128>();
    case UpcE: return std::make_shared<clsBarcodeUpcE>();
    // The Full ASCII variants have classes of their own and are not a setting of Code 39 or Code
    // 93.
    case Code39FullAscii: return std::make_shared<clsBarcodeCode39FullAscii>();
    case Code93: return std::make_shared<clsBarcodeCode93>();
    case Msi: return std::make_shared<clsBarcodeMSI>();
    case Ean8: return std::make_shared<clsBarcodeEAN8>();
    case Code93FullAscii: return std::make_shared<clsBarcodeCode93FullAscii>();
    case AustraliaPost: return std::make_shared<clsBarcodeAustraliaPost>();
    case RoyalMail: return std::make_shared<clsBarcodeRoyalMail>();
    default: return nullptr;
    }
}

} // namespace modSymbologyFactory
