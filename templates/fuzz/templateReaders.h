#pragma once
// What the template readers' fuzz targets install before their first run:
// the persistent classes registered as the program registers them (a shape
// of a kind nobody registered is kept as text, which the program never
// does), and the texts services the error reports of a damaged list ask
// for.
#include "barcode/modBarcodeRegistration.h"
#include "document/modDocumentClasses.h"
#include "document/modDocumentRootClasses.h"
#include "fields/modFieldsRegistration.h"
#include "graphics/modGraphicsClasses.h"
#include "objects/modObjectsRegistration.h"
#include "testsupport/fakeTextsServices.h"

namespace templateFuzz {

inline void installReaders()
{
    modGraphicsClasses::registerClasses();
    modDocumentRootClasses::registerClasses();
    modDocumentClasses::registerClasses();
    modObjectsRegistration::registerClasses();
    modFieldsRegistration::registerClasses();
    modBarcodeRegistration::registerClasses();
    testfakes::installTextsFakes();
}

} // namespace templateFuzz
