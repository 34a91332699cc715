#pragma once
// Opens the field format dialog that suits a column's data type (text,
// numeric, date/time, binary or Boolean) on its attributes; true when the
// user pressed OK, and the attributes then hold the edited values. The
// record view the column belongs to (when given) offers its drop-down lists
// and its columns to the text dialog.
#include <cstdint>

#include <QString>

class QWidget;
class clsZDOColumnAttributes;
class clsZDORecordView;

namespace modZDOColumnDialogs {

// Whether a column of this ADO type has a field format dialog here.
bool hasColumnFormatDialog(int32_t columnType);
// True on OK, or when the record view's drop-down lists were set up anew
// (then given in lists, the view's "DropDownLists" block, when asked).
bool showZDOColumnAttributesDialog(clsZDOColumnAttributes* attributes, QWidget* parent,
                                   const clsZDORecordView* view = nullptr, QString* lists = nullptr);

} // namespace modZDOColumnDialogs
