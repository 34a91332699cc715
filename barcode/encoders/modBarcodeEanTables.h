#pragma once
// The EAN/UPC number sets A (odd parity), B (even parity) and C (right
// half) indexed by digit, the EAN-13 first-digit parity table, the UPC-E
// parity table (number system 0) and the add-on parity tables.
namespace modBarcodeEanTables {

inline constexpr const char* kSetA[10] = {"0001101", "0011001", "0010011", "0111101", "0100011",
                                          "0110001", "0101111", "0111011", "0110111", "0001011"};
inline constexpr const char* kSetB[10] = {"0100111", "0110011", "0011011", "0100001", "0011101",
                                          "0111001", "0000101", "0010001", "0001001", "0010111"};
inline constexpr const char* kSetC[10] = {"1110010", "1100110", "1101100", "1000010", "1011100",
                                          "1001110", "1010000", "1000100", "1001000", "1110100"};
inline constexpr const char* kEan13Parity[10] = {"AAAAAA", "AABABB", "AABBAB", "AABBBA", "ABAABB",
                                                 "ABBAAB", "ABBBAA", "ABABAB", "ABABBA", "ABBABA"};
inline constexpr const char* kUpcEParity[10] = {"EEEOOO", "EEOEOO", "EEOOEO", "EEOOOE", "EOEEOO",
                                                "EOOEEO", "EOOOEE", "EOEOEO", "EOEOOE", "EOOEOE"};
inline constexpr const char* kSupplement2Parity[4] = {"AA", "AB", "BA", "BB"};
inline constexpr const char* kSupplement5Parity[10] = {"BBAAA", "BABAA", "BAABA", "BAAAB", "ABBAA",
                                                       "AABBA", "AAABB", "ABABA", "ABAAB", "AABAB"};

} // namespace modBarcodeEanTables
