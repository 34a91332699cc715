#pragma once
// Fills the record being added or changed from the last ID-document scan:
// every column mapped to a scanner field gets that field's text, or its
// picture for a picture column.
#include "images/idscan/infScanner.h"

#include <QStringList>

class clsZDOColumnAttributesList;
class jRecordModify;

namespace modScanToRecord {

// Whether any column is mapped to a scanner field.
bool hasMappedField(const clsZDOColumnAttributesList& columns);

// The captions of the mapped fields that could not be read, in column order.
QStringList fillRecord(const infScanner& scanner, const clsZDOColumnAttributesList& columns, jRecordModify& record);

// Tells the user which fields could not be read (nothing when none).
void showUnreadFields(const QStringList& captions);

} // namespace modScanToRecord
