#pragma once
// The kinds of data a text or barcode can carry, as the kind chooser
// numbers them: 0 fixed data, 1 database, 2 serial number, 3 fill-in,
// 4 date, 5 time (not the field-type codes of the fields).
#include <QString>
#include <cstdint>

namespace modDataSource {

constexpr int32_t kKindCount = 6;
// The localised name and description; empty for another number.
QString getDataSourceName(int32_t kind);
QString getDataSourceDescription(int32_t kind);

} // namespace modDataSource
