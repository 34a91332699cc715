/*
 * Holds the constants as one compile-time array indexed by symbology code. Rows are filled by
 * position, so the declaration order of the struct's fields decides what each value in a row
 * means. The accessors in modBarcodeAttributes.cpp read the rows by field name, so they keep
 * working when fields move, but the rows themselves do not.
 */
#pragma once
// The constants of the 21 linear symbologies, one row per symbology code
// 0-20: name, patterns, module counts, data lengths, default data, default
// check digit and readable-text settings, and which options apply.
#include <cstdint>

namespace modBarcodeAttributes {

// An aggregate without constructors. A field inserted in the middle shifts the later values in all
// rows, and neighbours of the same type would swap meaning without a compile error, so change the
// struct and the rows together.
struct AttributeRow {
    const char* identifier;
    // The notation differs by row: module bits ("101"), narrow and wide elements ("NNNN", "WNN"),
    // or a character of the symbology ("*"). A reader must know which kind its symbology uses.
    const char* start;
    const char* stop;
    const char* centre;
    const char* separator;
    const char* termination;
    // The module counts include the guard patterns. UPC-A: 3 + 6 × 7 + 5 + 6 × 7 + 3 = 95; EAN-8:
    // 3 + 4 × 7 + 5 + 4 × 7 + 3 = 67; Supplement 5: 4 + 5 × 7 + 4 separators of 2 = 47.
    // Variable-length symbologies hold 0 in barsInBarcode.
    int32_t leftHandBars, rightHandBars, barsInChar, barsInBarcode, barsNotExtended, barsInSeparator, outerDigits;
    // For the EAN and UPC rows the maximum leaves out the check digit and the add-on: 11 for
    // UPC-A, 12 for EAN-13, 7 for EAN-8.
    int32_t minLength, maxLength;
    const char* defaultData;
    bool defaultCheckDigit;
    int32_t alignment, placement, style;
    // Capability flags in field order 21-33.
    bool separatorChar, checkAvailable, checkInText, checkOptional, showCheckAvailable, showStartStopAvailable,
        textStyleAvailable, textPlacementAvailable, alignmentForExtended, textFormatAvailable, barRatioAllowed,
        barWidthConstant, barHeightConstant;
};

// Short names that keep the long runs of flags in the rows readable; they are visible to whatever
// includes this header inside the namespace.
constexpr bool Y = true;
constexpr bool N = false;

// The row order must follow the Symbology enum, and the size must equal kSymbologyCount, which
// bounds the lookup. With an explicit size, a surplus row fails to compile, but a missing one
// would silently leave a zeroed row at the end.
inline constexpr AttributeRow kRows[21] = {
    {"UPC-A", "101", "101", "01010", "", "", 0, 0, 7, 95, 0, 0, 14, 1, 11, "00000000000", Y, 1, 1, 1,
     Y, Y, Y, N, N, N, Y, Y, N, N, N, N, N},
    {"POSTNET", "", "", "", "", "", 0, 0, 5, 0, 0, 0, 0, 1, 11, "00000000000", Y, 3, 1, 0,
     Y, Y, Y, N, N, N, N, N, N, Y, N, Y, Y},
    {"EAN-13", "101", "101", "01010", "", "", 0, 0, 7, 105, 95, 0, 0, 1, 12, "000000000000", Y, 1, 1, 1,
     Y, Y, Y, N, N, N, Y, Y, N, N, N, N, N},
    {"ISBN", "978", "", "", "", "", 0, 0, 7, 105, 95, 0, 0, 1, 9, "000-0-00-000000", Y, 0, 1, 1,
     Y, Y, Y, N, N, N, Y, Y, Y, N, N, N, N},
    {"ISSN", "977", "", "", "", "", 0, 0, 7, 105, 95, 0, 0, 1, 9, "0000-000-00", Y, 0, 1, 1,
     Y, Y, Y, N, N, N, Y, Y, Y, N, N, N, N},
    {"Code 39", "*", "*", "", "", "", 0, 0, 9, 0, 0, 0, 0, 1, 255, "00000", N, 1, 1, 0,
     N, Y, Y, Y, Y, Y, N, Y, N, Y, Y, N, N},
    {"EAN/UPC Supplement 5", "1011", "", "", "01", "", 0, 0, 7, 47, 0, 2, 0, 1, 5, "00000", N, 0, 0, 0,
     N, N, N, N, N, N, N, Y, N, Y, N, N, N},
    {"EAN/UPC Supplement 2", "1011", "", "", "01", "", 0, 0, 7, 20, 0, 2, 0, 1, 2, "00", N, 0, 0, 0,
     N, N, N, N, N, N, N, Y, N, Y, N, N, N},
    {"Code 128", "", "", "", "", "", 0, 0, 0, 0, 0, 0, 0, 1, 255, "00000", Y, 1, 1, 0,
     N, Y, N, N, N, N, N, Y, N, Y, N, N, N},
    {"Industrial 2 of 5", "11011010", "11010110", "", "", "", 0, 0, 14, 0, 0, 0, 0, 1, 255, "00000", Y, 1, 1, 0,
     N, Y, Y, Y, Y, N, N, Y, N, Y, Y, N, N},
    {"Interleaved 2 of 5", "NNNN", "WNN", "", "", "", 0, 0, 5, 0, 0, 0, 0, 1, 255, "00000", Y, 1, 1, 0,
     N, Y, Y, Y, Y, N, N, Y, N, Y, Y, N, N},
    {"Codabar", "", "", "", "", "", 0, 0, 0, 0, 0, 0, 0, 2, 255, "A00D", N, 1, 1, 0,
     N, Y, Y, Y, Y, Y, N, Y, N, Y, Y, N, N},
    {"UCC/EAN 128", "", "", "", "", "", 0, 0, 11, 0, 0, 0, 0, 1, 255, "(00)000000", Y, 1, 1, 0,
     N, Y, N, N, N, N, N, Y, N, Y, N, N, N},
    {"UPC-E", "101", "010101", "", "", "", 0, 0, 7, 51, 0, 0, 14, 1, 11, "00000000000", Y, 1, 1, 1,
     Y, Y, Y, N, N, N, Y, Y, N, N, N, N, N},
    {"Code 39 - Full ASCII", "*", "*", "", "", "", 0, 0, 0, 0, 0, 0, 0, 1, 255, "00000", N, 1, 1, 0,
     N, Y, Y, Y, Y, Y, N, Y, N, Y, Y, N, N},
    {"Code 93", "*", "*", "", "", "1", 0, 0, 0, 0, 0, 0, 0, 1, 255, "00000", Y, 1, 1, 0,
     N, Y, Y, N, Y, Y, N, Y, N, Y, N, N, N},
    {"MSI Plessy", "WN", "NWN", "", "", "", 0, 0, 8, 0, 0, 0, 0, 1, 255, "00000", Y, 1, 1, 0,
     N, Y, Y, N, Y, N, N, Y, N, Y, Y, N, N},
    {"EAN-8", "101", "101", "01010", "", "", 4, 4, 7, 67, 0, 0, 0, 1, 7, "0000000", Y, 1, 1, 1,
     N, Y, Y, N, N, N, Y, Y, N, N, N, N, N},
    {"Code 93 - Full ASCII", "*", "*", "", "", "", 0, 0, 0, 0, 0, 0, 0, 1, 255, "00000", Y, 1, 1, 0,
     N, Y, Y, N, Y, Y, N, Y, N, Y, N, N, N},
    {"Australia Post", "13", "13", "", "", "", 0, 0, 0, 0, 0, 0, 0, 1, 23, "00000000", Y, 1, 1, 0,
     N, Y, Y, N, Y, N, N, N, N, Y, N, Y, Y},
    {"Royal Mail", "(", ")", "", "", "", 0, 0, 0, 0, 0, 0, 0, 7, 12, "0000000", Y, 1, 1, 0,
     N, Y, Y, N, Y, Y, N, N, N, Y, N, Y, Y},
};

} // namespace modBarcodeAttributes
