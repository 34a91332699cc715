#pragma once
// The stored classes the thermal and stripe dialog tests need: documents
// with their printer settings and magnetic stripe, and the field clipboard
// the composite-text editors of the tracks use.
#include "document/modDocumentClasses.h"
#include "document/modDocumentRootClasses.h"
#include "objects/modObjectsRegistration.h"
#include "print/modPrintRegistration.h"
#include "texts/modServices.h"

inline void registerThermalTestClasses()
{
    modDocumentRootClasses::registerClasses();
    modDocumentClasses::registerClasses();
    modObjectsRegistration::registerClasses();
    modPrintRegistration::registerClasses();
}
