/*
 * Fills the symbology tables, then registers both barcode kinds twice, by object type number and
 * by class name, so that either can lead to an object. The identifier table is registered by name
 * alone.
 */
#include "barcode/modBarcodeRegistration.h"

#include "barcode/encoders/modBarcode.h"
#include "barcode/identifiers/clsUccAIDB.h"
#include "barcode/object/clsBarcode.h"
#include "barcode/twod/clsBarcode2d.h"
#include "core/taggedtext/modClasses.h"
#include "document/modObjectKinds.h"

namespace modBarcodeRegistration {

void registerClasses()
{
    modBarcode::initializeBarcodeTables();
    // The maker returns a new object on each call, so no two loaded barcodes share state.
    modObjectKinds::registerMaker(infDesignObject::otBarcode, [] { return std::make_shared<clsBarcode>(); });
    modClasses::registerClass<clsBarcode>(QStringLiteral("clsBarcode"));
    modObjectKinds::registerMaker(infDesignObject::otBarcode2d, [] { return std::make_shared<clsBarcode2d>(); });
    modClasses::registerClass<clsBarcode2d>(QStringLiteral("clsBarcode2d"));
    // The shell's program databases make the identifier database by this name.
    modClasses::registerClass<clsUccAIDB>(QStringLiteral("clsUccAIDB"));
}

} // namespace modBarcodeRegistration
