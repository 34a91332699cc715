#pragma once
// The twelve built-in date patterns; a date format index names one.
namespace modDate {

inline constexpr const char* kDatePatterns[] = {
    "M/d/yy",     "MM/dd/yy",   "M/d/yyyy",      "MM/dd/yyyy",     "d/M/yy",         "dd/MM/yy",
    "d/M/yyyy",   "dd/MM/yyyy", "dd-MMM-yy",     "MMMM dd, yyyy",  "ddd, MMM d, yy", "dddd, MMMM dd, yyyy",
};

} // namespace modDate
