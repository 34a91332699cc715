#pragma once
// Launchers of the variable-field dialogs: each makes a fresh dialog,
// initialises it, shows it modally and reads it back.
#include "core/collections/clsItemDescList.h"

#include <memory>

class QWidget;
class clsDocument;
class clsVFSerialNumber;

namespace modFieldDialogs {

// The edited copy after OK, the given field after Cancel.
std::shared_ptr<clsVFSerialNumber> showSerialNumberOptionsDialog(const std::shared_ptr<clsVFSerialNumber>& field,
                                                                  bool showSubsequentTermOptions, QWidget* parent);
// Opens the modal editor of the field kind (1 database field, only with a
// document; 2 serial number; 3 date; 4 time; 5 fill-in) on the descriptor
// of the list (a new field when it is nullptr: the new descriptor is handed
// back through it, and a missing list likewise). True when the user
// confirmed: the descriptor then holds the edited name and field.
bool showVFDialog(int32_t kind, QWidget* parent, ItemDescListPtr& list, ItemDescPtr& descriptor,
                  clsDocument* document);

} // namespace modFieldDialogs
