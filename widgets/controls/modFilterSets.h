/*
 * Table that maps a filter type, used directly as an index, to the string of characters that type
 * lets through.
 */
#pragma once
// The character sets of the filtered text box, by filter type (1 to 17).
// An empty set accepts every character.
#include <cstdint>

namespace modFilterSets {

inline constexpr const char* kDigits = "0123456789";
inline constexpr const char* kLower = "abcdefghijklmnopqrstuvwxyz";
inline constexpr const char* kUpper = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
inline constexpr const char* kAlphanumeric = "0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ";

// The position is the type number, so inserting a set anywhere but at the end renumbers the types
// after it. The two adjacent literals at index 7 join into one entry.
inline constexpr const char* kSets[] = {
    "",
    kDigits,
    kLower,
    kUpper,
    "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ",
    kAlphanumeric,
    "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ-. $/+%",
    "0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ"
    " !\"#$%&'()*+,-./:;<=>?@[\\]^_`{|}~",
    "0123456789-$:/.+",
    "0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ!\"%&'*+,-./:;<=>?_",
    "0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ #",
    "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ",
    "",
    "0123456789-()",
    kDigits,
    "0123456789.,-()",
    "0123456789.,",
    "0123456789.,-()$",
};
// Highest index of kSets, which has 18 entries counting 0; change both together.
inline constexpr int32_t kLastType = 17;

} // namespace modFilterSets
