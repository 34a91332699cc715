#pragma once
// Launchers of the variable-field dialogs: each makes a fresh dialog,
// initialises it, shows it modally and reads it back.
#include "core/collections/clsItemDescList.h"
#include "objects/text/infVariableFieldDialogs.h"

#include <memory>

class clsVFSerialNumber;

namespace modFieldDialogs {

// The edited copy after OK, the given field after Cancel.
std::shared_ptr<clsVFSerialNumber> showSerialNumberOptionsDialog(const std::shared_ptr<clsVFSerialNumber>& field,
                                                                  bool showSubsequentTermOptions, QWidget* parent);
// See infVariableFieldDialogs::showVFDialog.
bool showVFDialog(int32_t kind, QWidget* parent, ItemDescListPtr& list, ItemDescPtr& descriptor,
                  clsDocument* document);

} // namespace modFieldDialogs

// The dialogs as the service the text editors of the layers below ask.
class clsVariableFieldDialogs : public infVariableFieldDialogs {
public:
    bool showVFDialog(int32_t kind, QWidget* parent, ItemDescListPtr& list, ItemDescPtr& descriptor,
                      clsDocument* document) const override
    {
        return modFieldDialogs::showVFDialog(kind, parent, list, descriptor, document);
    }
};
