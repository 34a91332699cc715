#pragma once
// Families of the data-type codes (platform/ado/adoTypes.h). Every part of
// the data layer classifies columns through these tests; a code outside the
// listed ones belongs to no family. -1, a column type we do not handle,
// counts as a whole number so such columns stay usable as numbers.
#include <cstdint>

namespace modADODataTypes {

bool isSizedDataType(int32_t type);
bool isFractionalNumericDataType(int32_t type);
bool isSignedNumericDataType(int32_t type);
bool isLongTextDataType(int32_t type);
bool isNumericDataType(int32_t type);
// Text of at most 255 characters.
bool isShortTextDataType(int32_t type, int32_t definedSize);
bool isIntegerDataType(int32_t type);
bool isCurrencyDataType(int32_t type);
bool isTextDataType(int32_t type);
bool isBinaryDataType(int32_t type);
bool isDateTimeDataType(int32_t type);
bool isBooleanDataType(int32_t type);
bool isSupportedDataType(int32_t type);

} // namespace modADODataTypes
