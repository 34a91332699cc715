#pragma once
// The symbology object of each code: one new object with its class's
// defaults; nullptr for a code outside 0-20 or a symbology this build does
// not carry yet.
#include "barcode/symbologies/infSymbology.h"

namespace modSymbologyFactory {

SymbologyPtr createSymbology(int32_t code);

} // namespace modSymbologyFactory
