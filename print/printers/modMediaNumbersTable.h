#pragma once
// The numbers documents store for the paper sources (trays) and media types
// of a printer, for the IPP keywords that have one of the standard numbers.
// Every other keyword a queue lists is numbered from kFirstUserNumber on by
// its place in the queue's list. The names are shown for the keywords a
// queue gives no text of its own for, as a driver names its trays; any
// other keyword is shown with its words ("tray-1" as "Tray 1").
#include <cstdint>

namespace modMediaNumbers {

struct KeywordNumber {
    const char* keyword;
    int32_t number;
};

inline constexpr int32_t kFirstUserNumber = 256;
inline constexpr int32_t kAutoSource = 7;
inline constexpr int32_t kPlainMedia = 1;

inline constexpr KeywordNumber kSources[] = {
    {"top", 1},      {"bottom", 2},          {"middle", 3}, {"manual", 4},
    {"envelope", 5}, {"auto", kAutoSource}, {"large-capacity", 11},
};

inline constexpr KeywordNumber kMediaTypes[] = {
    {"stationery", kPlainMedia},
    {"transparency", 2},
    {"photographic-glossy", 3},
};

struct KeywordName {
    const char* keyword;
    const char* name;
};

inline constexpr KeywordName kSourceNames[] = {
    {"auto", "Automatically Select"},
    {"main", "Main Tray"},
    {"manual", "Manual Feed"},
    {"by-pass-tray", "Bypass Tray"},
    {"top", "Upper Tray"},
    {"middle", "Middle Tray"},
    {"bottom", "Lower Tray"},
    {"envelope", "Envelope Feeder"},
    {"large-capacity", "Large Capacity Tray"},
};

inline constexpr KeywordName kMediaTypeNames[] = {
    {"auto", "Automatically Select"},
    {"stationery", "Plain Paper"},
    {"cardstock", "Card Stock"},
    {"labels", "Labels"},
    {"transparency", "Transparency"},
    {"envelope", "Envelope"},
    {"photographic-glossy", "Glossy Photo Paper"},
};

} // namespace modMediaNumbers
