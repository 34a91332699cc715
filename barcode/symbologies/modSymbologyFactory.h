#pragma once
// The symbology object of each code: one new object with its class's
// defaults; a placeholder that keeps its block and draws nothing for a
// symbology this build does not draw yet; nullptr for a code outside 0-20.
#include "barcode/symbologies/infSymbology.h"

namespace modSymbologyFactory {

SymbologyPtr createSymbology(int32_t code);

} // namespace modSymbologyFactory
