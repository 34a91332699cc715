#pragma once
// Questions, moves and reads on a client-side recordset that never fail: no
// recordset, or an error of the engine, gives a neutral answer (false, 0,
// Empty, no list). Only the field read reports its error.
#include "data/catalog/clsZDOXColumnList.h"

#include <QVariant>
#include <cstdint>
#include <optional>

namespace ado {
class Recordset;
struct FieldInfo;
} // namespace ado

namespace modADORecordset {

// Cursor options a recordset may be asked about.
inline constexpr int32_t adMovePrevious = 512;
inline constexpr int32_t adApproxPosition = 16384;
inline constexpr int32_t adUpdate = 16809984;

bool isOpen(const ado::Recordset* rs);
void closeRecordset(ado::Recordset* rs);
// Not at both ends; at both, a record count above 0.
bool hasRecords(const ado::Recordset* rs);
bool isBOF(const ado::Recordset* rs);
bool isEOF(const ado::Recordset* rs);
bool isOnValidRecord(const ado::Recordset* rs);
// Our rows are held in memory: they move both ways and know their
// position; changes depend on the row identity.
bool supportsOption(const ado::Recordset* rs, int32_t option);
bool moveFirst(ado::Recordset* rs);
bool moveLast(ado::Recordset* rs);
// True also when the move reaches EOF; false at EOF.
bool moveNext(ado::Recordset* rs);
// The current row's value: off a row or for an unknown field Empty; a
// blank value of a numeric column the 16-bit 0, of any other "".
QVariant rsGetFieldValue(const ado::Recordset* rs, const QString& fieldName);
// A value of a fixed-length text field without the engine's padding:
// blanks trimmed at both ends, then the NUL characters at its end removed.
// Any other value, and a value of any other field, unchanged.
QVariant withoutPadding(const ado::Recordset& rs, int index, QVariant value);
void cancelRecordset(ado::Recordset* rs);
void cancelPendingUpdate(ado::Recordset* rs);
inline bool supportsUpdate(const ado::Recordset* rs) { return supportsOption(rs, adUpdate); }
bool setAbsolutePosition(ado::Recordset* rs, int32_t position);
// From 1 on a record, else 0.
int32_t getAbsolutePosition(const ado::Recordset* rs);
bool isFieldUpdatable(const ado::Recordset* rs, const QString& fieldName);
bool hasUpdatableField(const ado::Recordset* rs);
// The field's index by name; a name qualified with its table finds the
// field of its column part when no field carries the whole name.
std::optional<int> getADOFieldByName(const ado::Recordset* rs, const QString& fieldName);
// The fields in one column category (see clsZDOXColumnList), in order; an
// empty list without a recordset.
ZDOXColumnListPtr getColumnListForColumnCategory(const ado::Recordset* rs, int32_t category);

} // namespace modADORecordset
