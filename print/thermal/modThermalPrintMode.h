#pragma once
// How a label printer marks its labels: straight on heat-sensitive stock
// (direct thermal) or through a ribbon (thermal transfer). The settings
// blocks store the number: 0 direct thermal, any other thermal transfer; a
// number read is kept as it was, so the block writes it back unchanged.
#include <cstdint>

enum class ThermalPrintMode : int32_t { directThermal = 0, thermalTransfer = 1 };

namespace modThermalPrintMode {

inline ThermalPrintMode fromStored(int32_t stored) { return static_cast<ThermalPrintMode>(stored); }
inline int32_t toStored(ThermalPrintMode mode) { return static_cast<int32_t>(mode); }
inline bool isDirectThermal(ThermalPrintMode mode) { return mode == ThermalPrintMode::directThermal; }

} // namespace modThermalPrintMode
