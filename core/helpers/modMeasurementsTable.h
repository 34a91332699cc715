#pragma once
// The program's measuring units. The unit numbers are stored in documents
// and preference blocks, so each position stands for its unit for good.
// The cicero and didot factors are the program's own values (typographic
// tables give about 5.63 and 67.55); stored lengths depend on them.
#include <cstdint>

namespace modMeasurements {

struct UnitEntry {
    const char* name;
    const char* abbreviation;
    double unitsPerInch;
    int32_t rulerDivisions;
    int32_t rulerStepFactor;
};

inline constexpr UnitEntry kUnits[] = {
    {"mils", "ml", 1000.0, 10, 10},
    {"inches", "in", 1.0, 16, 2},
    {"centimeters", "cm", 2.54, 10, 10},
    {"millimeters", "mm", 25.4, 10, 10},
    {"points", "pt", 72.0, 12, 6},
    {"picas", "pc", 6.0, 6, 6},
    {"ciceros", "cc", 5.7555, 10, 10},
    {"didots", "dd", 67.568, 10, 10},
    {"agates", "ag", 14.0, 14, 7},
    {"diamonds", "dm", 16.0, 8, 8},
    {"twips", "tw", 1440.0, 12, 6},
    {"himetrics", "hm", 2540.0, 10, 10},
};

inline constexpr int32_t kUnitCount = static_cast<int32_t>(sizeof(kUnits) / sizeof(kUnits[0]));

} // namespace modMeasurements
