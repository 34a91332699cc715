/*
 * Holds only constant data, which the lookups in modZDODataTypeFormatting scan from the top,
 * taking the first match; codes and names must therefore stay unique. The order of kFormats and of
 * the candidate arrays is the order in which the choices are listed. Each candidate code needs a
 * row in kTypes, or it would be listed as "Unknown Format".
 */
#pragma once
// The data-type codes known by name with the English keys of their
// descriptions, and the nine data formats a new column is chosen by, with
// the codes that can realise each.
#include <cstdint>

namespace modZDODataTypeFormattingTable {

// The strings are read as Latin-1, so a character outside that set would come out wrong.
struct TypeRow {
    int32_t code;
    const char* name;
    // Also the key its translation is looked up by, so changing even a blank or a dot changes the
    // key.
    const char* description;   // nullptr: the not-supported text
};

// Rows stand in ascending order for the reader; the scan does not depend on it. A code without a
// row, such as 1 or 15, is named "Unknown Format". A placeholder in a further description would
// also need an argument in getDataTypeDescription, which fills only code 7.
inline constexpr TypeRow kTypes[] = {
    {0, "Empty", nullptr},
    {2, "SmallInt", "A 2-byte signed integer [-32768, +32767]."},
    {3, "Integer", "A 4-byte signed integer [-2.15e+9, +2.15e+9]."},
    {4, "Single", "A single-precision floating point value, such as 312.34 whose precision is driver dependent."},
    {5, "Double", "A signed numeric value with a binary precision of at least 53, such as 13.56093456432."},
    {6, "Currency", "An 8-byte signed integer scaled by 10,000 representing a currency value [-9.22e+15, +9.22e+14]."},
    {7, "Date", "A date value such as {%s}."},
    {8, "BSTR", "A null terminated Unicode character string."},
    {9, "IDispatch", "A pointer to an IDispatch interface for an OLE object."},
    {10, "Error", nullptr},
    {11, "Boolean", "A boolean value, either true or false."},
    {12, "Variant", nullptr},
    {13, "IUnknown", nullptr},
    {14, "Decimal", "A signed numerical value such as 13.5609 whose precision is driver dependent."},
    {16, "TinyInt", "A 1-byte signed integer [-128, +127]."},
    {17, "UnsignedTinyInt", "A 1-byte unsigned integer [0, +255]."},
    {18, "UnsignedSmallInt", "A 2-byte unsigned integer [0, +65535]."},
    {19, "UnsignedInt", "A 4-byte unsigned integer [0, +4.29e+9]."},
    {20, "BigInt", "An 8-byte signed integer [-9.22e+18, +9.22e+18]."},
    {21, "UnsignedBigInt", "A 8-byte unsigned integer [0, +1.85e+19]."},
    {64, "FileTime", "A 64-bit unsigned integer representing the number of 100-nanosecond intervals since January 1, 1601."},
    {72, "GUID", "A fixed-length globally unique identifier."},
    {128, "Binary", "Fixed length binary data as specified by size."},
    {129, "Char", "A fixed length character string as specified by the size value. String will be padded to specified size."},
    {130, "WChar", "A Unicode fixed length character string as specified by the size value.String will be padded to specified size."},
    {131, "Numeric", "A signed numerical value such as 13.5609 whose precision is driver dependent."},
    {132, "UserDefined", nullptr},
    {133, "DBDate", "A date value [yyyymmdd]."},
    {134, "DBTime", "A time value [hhmmss]."},
    {135, "DBTimeStamp", "A date-time stamp [yyyymmddhhmmss + fraction in billionths]."},
    {136, "Chapter", nullptr},
    {138, "PropVariant", nullptr},
    {139, "VarNumeric", "A variable length numerical value such as 13.5609 whose precision is driver dependent."},
    {200, "VarChar", "A variable length character string up to the specified size value.  String will not be padded."},
    {201, "LongVarChar", "A variable length character string up to a data source-dependent length.  String will not be padded."},
    {202, "VarWChar", "A Unicode variable length character string up to the specified size value.String will not be padded."},
    {203, "LongVarWChar", "A Unicode variable length character string up to a data source-dependent length.String will not be padded."},
    {204, "VarBinary", "Variable length binary data up to a maximum length as specified by size."},
    {205, "LongVarBinary", "Variable length binary data up to a data source-dependent maximum length."},
};

// Where every code is supported the list reads Char, VarChar, LongVarChar, WChar, VarWChar,
// LongVarWChar, BSTR.
inline constexpr int32_t kTextCandidates[] = {129, 200, 201, 130, 202, 203, 8};
// The same set of codes as modADODataTypes::isNumericDataType, with Integer first. Keep the two in
// step: a type missing there would read back a blank value as "" instead of 0.
inline constexpr int32_t kNumberCandidates[] = {3, 6, 16, 2, 20, 14, 4, 5, 131, 139, 17, 18, 19, 21};
// With a single candidate, a source that does not support Integer offers no AutoNumber format at
// all.
inline constexpr int32_t kAutoNumberCandidates[] = {3};
inline constexpr int32_t kBooleanCandidates[] = {11};
// The same codes as modADODataTypes::isDateTimeDataType, in order of offer.
inline constexpr int32_t kDateCandidates[] = {7, 133, 134, 135, 64};
// Serves both "Image Data" and "Binary Data", with the long variable-length type ahead of the
// sized ones.
inline constexpr int32_t kImageCandidates[] = {205, 204, 128};
// Appended after the text types. A numeric column does not keep a leading zero: 04310009931
// becomes 4310009931, which is also beyond the Integer limit of 2147483647.
inline constexpr int32_t kBarcodeNumbers[] = {3, 6, 14, 4, 5, 131};

struct FormatRow {
    const char* name;
    // Must not be null, unlike a type's description: getDataFormatDescription uses it without a
    // test.
    const char* description;
};

// Each name must match a comparison in getDataTypesForDataFormat letter for letter, including case
// and the slash in "Date/Time".
inline constexpr FormatRow kFormats[] = {
    {"Text", "A text string, such as a name, address, or phone number."},
    {"Number", "A numerical or currency value such as 1, 2.0, -3, or $30.00."},
    {"AutoNumber", "An auto incremented numerical value."},
    {"Boolean", "A true or false value."},
    {"Date/Time", "A date or time value."},
    {"Image Data", "Image data such as a picture or photo."},
    {"Image Path", "A file path to an image file such as c:\\images\\photo.gif."},
    {"Binary Data", "A binary encoded file, typically an executable or non-text file."},
    {"Barcode", "A barcode value such as 04310009931,ID-4231."},
};

// Stands in for an unknown type code as well as for an unknown format name.
inline constexpr const char* kUnknownFormat = "Unknown Format";
// The placeholder receives the name that was asked for.
inline constexpr const char* kNotSupported = "{%s} is not supported.";

} // namespace modZDODataTypeFormattingTable
