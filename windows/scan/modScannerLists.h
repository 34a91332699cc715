#pragma once
// Fills drop-down lists with the scanner's fields, document types and
// processing types: the caption shown, the number as item data.
#include <QList>
#include <cstdint>

class QComboBox;

namespace modScannerLists {

// With withNone, an empty entry of item data -1 comes first.
void loadFieldComboBox(QComboBox* box, const QList<int32_t>& fields, bool withNone);
void loadDocumentTypeComboBox(QComboBox* box, const QList<int32_t>& types);
void loadProcessingTypeComboBox(QComboBox* box, const QList<int32_t>& types);

} // namespace modScannerLists
