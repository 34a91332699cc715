#pragma once
// Right angles and their quadrant indexes (0 to 3) for objects turned in
// quarter turns.
#include <cstdint>

namespace modAngle {

// (nearest(angle + 45) mod 360) div 90, both truncated towards zero, so
// negative angles are not folded; 0 when angle + 45 leaves 32 bits.
int32_t getQuadrantIndexForAngle(double angle);
// 0, 90, 180 or 270 for 0 to 3; 0 for any other index.
int32_t getAngleForQuadrantIndex(int32_t index);

} // namespace modAngle
