#pragma once
// What the template readers' fuzz targets install before their first run:
// the persistent classes a template's shape list names, and the texts
// services the error reports of a damaged list ask for.
#include "document/modDocumentClasses.h"
#include "document/modDocumentRootClasses.h"
#include "graphics/modGraphicsClasses.h"
#include "testsupport/fakeTextsServices.h"

namespace templateFuzz {

inline void installReaders()
{
    modGraphicsClasses::registerClasses();
    modDocumentRootClasses::registerClasses();
    modDocumentClasses::registerClasses();
    testfakes::installTextsFakes();
}

} // namespace templateFuzz
