#pragma once
// A record's block as the Contents (or Content) column of its row: the
// compressed container of its tagged text.
#include "core/taggedtext/infPersistent.h"

#include <QByteArray>
#include <QString>
#include <QStringView>
#include <cstdint>

class QSqlQuery;

namespace modStoredBlock {

QByteArray pack(const infPersistent& record);
// False for a damaged container or a text without the record's block;
// nothing is told, the caller names the record.
bool unpack(infPersistent& record, const QByteArray& bytes);

// A whole-number item of a block, rounded half to even; a value outside 32
// bits, or no number, gives the default (a damaged block must not wrap
// around).
int32_t readInt(QStringView buffer, QStringView key, int32_t defaultValue);

// A whole-number column of the row the query stands on: 0 for NULL or a
// column the row lacks; false for a value that is no 32-bit whole number.
bool readWholeColumn(const QSqlQuery& row, const QString& column, int32_t& out);

} // namespace modStoredBlock
