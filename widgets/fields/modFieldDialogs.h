#pragma once
// The serial-number options dialog of the serial-number editor.
#include "core/collections/clsItemDescList.h"

#include <memory>

class QWidget;
class clsDocument;
class clsVFSerialNumber;

namespace modFieldDialogs {

// The edited copy after OK, the given field after Cancel.
std::shared_ptr<clsVFSerialNumber> showSerialNumberOptionsDialog(const std::shared_ptr<clsVFSerialNumber>& field,
                                                                  bool showSubsequentTermOptions, QWidget* parent);

} // namespace modFieldDialogs
