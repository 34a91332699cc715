#pragma once
// A record's block as the Contents (or Content) column of its row: the
// compressed container of its tagged text.
#include "core/taggedtext/infPersistent.h"

#include <QByteArray>

namespace modStoredBlock {

QByteArray pack(const infPersistent& record);
// False for a damaged container or a text without the record's block.
bool unpack(infPersistent& record, const QByteArray& bytes);

} // namespace modStoredBlock
