#pragma once
// Making the scanner object of a scanner type.
#include "images/idscan/infScanner.h"

namespace modScanner {

// A new scanner with its defaults for type 0, the one type there is;
// nullptr for any other.
ScannerPtr createScanner(int32_t scannerType);

// Registers the scanner class with the object factory and as the design
// document's scanner member.
void registerClasses();

} // namespace modScanner
