#pragma once
// Opens the field format dialog that suits a column's data type (numeric,
// date/time, binary or Boolean) on its attributes; true when the user
// pressed OK, and the attributes then hold the edited values.
#include <cstdint>

class QWidget;
class clsZDOColumnAttributes;

namespace modZDOColumnDialogs {

// Whether a column of this ADO type has a field format dialog here.
bool hasColumnFormatDialog(int32_t columnType);
bool showZDOColumnAttributesDialog(clsZDOColumnAttributes* attributes, QWidget* parent);

} // namespace modZDOColumnDialogs
