#include "data/types/modADODataTypes.h"

#include <algorithm>
#include <initializer_list>

namespace modADODataTypes {

namespace {

bool in(int32_t type, std::initializer_list<int32_t> codes)
{
    return std::find(codes.begin(), codes.end(), type) != codes.end();
}

} // namespace

bool isSizedDataType(int32_t t) { return in(t, {8, 128, 129, 130, 200, 202, 204}); }
bool isFractionalNumericDataType(int32_t t) { return in(t, {4, 5, 6, 131, 139}); }
bool isSignedNumericDataType(int32_t t) { return in(t, {2, 3, 4, 5, 6, 16, 20, 131}); }
bool isLongTextDataType(int32_t t) { return in(t, {201, 203}); }
// -1 marks a column whose type the data layer does not support (a GUID, say):
// it is no number, so grids, filters and sorts never treat it as one.
bool isNumericDataType(int32_t t) { return in(t, {2, 3, 4, 5, 6, 14, 16, 17, 18, 19, 20, 21, 131, 139}); }
bool isShortTextDataType(int32_t t, int32_t size) { return size <= 255 && in(t, {8, 129, 130, 200, 202}); }
bool isIntegerDataType(int32_t t) { return in(t, {2, 3, 16, 17, 18, 19, 20, 21}); }
bool isCurrencyDataType(int32_t t) { return t == 6; }
bool isTextDataType(int32_t t) { return in(t, {8, 129, 130, 200, 201, 202, 203}); }
bool isBinaryDataType(int32_t t) { return in(t, {128, 204, 205}); }
bool isDateTimeDataType(int32_t t) { return in(t, {7, 64, 133, 134, 135}); }
bool isBooleanDataType(int32_t t) { return t == 11; }

bool isSupportedDataType(int32_t t)
{
    return isTextDataType(t) || isBinaryDataType(t) || isNumericDataType(t) || isDateTimeDataType(t)
        || isBooleanDataType(t);
}

} // namespace modADODataTypes
