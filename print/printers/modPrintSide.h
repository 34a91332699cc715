#pragma once
// The sides a print job prints: the front, the back, or both on a duplex
// printer (the back of each card after its front). Printer settings store
// it as 0, 1 and 2.
#include "graphics/clsDesignContext.h"

#include <cstdint>

enum class PrintSide : int32_t { front = 0, back = 1, both = 2 };

namespace modPrintSide {

// The sides of a stored number: 1 the back, 2 both, any other the front.
constexpr PrintSide fromStored(int32_t stored)
{
    return stored == 1 ? PrintSide::back : stored == 2 ? PrintSide::both : PrintSide::front;
}
constexpr int32_t toStored(PrintSide side) { return static_cast<int32_t>(side); }

// The side a page of the job starts with: the back only when the job
// prints the back alone.
constexpr DesignSide firstSide(PrintSide side) { return side == PrintSide::back ? DesignSide::back : DesignSide::front; }

} // namespace modPrintSide
