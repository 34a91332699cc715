#pragma once
// Starting values of the option records that are tables rather than single
// numbers: the sixteen custom colours of the colour dialog and the
// serial-number limits of each number system.
#include <array>
#include <cstdint>

namespace modOptionsDefaultsTable {

inline constexpr int32_t greyOf(int32_t level)
{
    return level | (level << 8) | (level << 16);
}

// Greys from 241 down to 31 in steps of 14, 0x00BBGGRR.
inline constexpr std::array<int32_t, 16> kCustomColors = {
    greyOf(241), greyOf(227), greyOf(213), greyOf(199), greyOf(185), greyOf(171), greyOf(157), greyOf(143),
    greyOf(129), greyOf(115), greyOf(101), greyOf(87),  greyOf(73),  greyOf(59),  greyOf(45),  greyOf(31),
};

struct SerialLimits {
    const char* maximum;
    const char* minimum;
};

// Indexed by number system 0 to 8: decimal, A-Z, a-z, binary, octal,
// hexadecimal upper and lower case, digits with capitals, digits with small
// letters. Decimal counts to one million, not 9999999.
inline constexpr std::array<SerialLimits, 9> kSerialLimits = {{
    {"1000000", "1"},
    {"ZZZZZZZ", "A"},
    {"zzzzzzz", "a"},
    {"1111111", "1"},
    {"7777777", "1"},
    {"FFFFFFF", "1"},
    {"fffffff", "1"},
    {"ZZZZZZZ", "1"},
    {"zzzzzzz", "1"},
}};

} // namespace modOptionsDefaultsTable
