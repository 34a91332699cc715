#pragma once
// The symbology object of each code: one new object with its class's
// defaults; nullptr for a code outside 0-20.
#include "barcode/symbologies/infSymbology.h"

namespace modSymbologyFactory {

SymbologyPtr createSymbology(int32_t code);

} // namespace modSymbologyFactory
