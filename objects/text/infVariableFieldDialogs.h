#pragma once
// The editors of variable fields, for the text editors that insert or edit
// a field of a composite text: the variable-field layer installs them.
#include "core/collections/clsItemDescList.h"

class QWidget;
class clsDocument;

class infVariableFieldDialogs {
public:
    static constexpr const char* serviceName = "infVariableFieldDialogs";
    virtual ~infVariableFieldDialogs() = default;
    // Opens the modal editor of the field kind (1 database field, only with
    // a document; 2 serial number; 3 date; 4 time; 5 fill-in) on the
    // descriptor of the list (a new field when it is nullptr: the new
    // descriptor is handed back through it, and a missing list likewise).
    // True when the user confirmed: the descriptor then holds the edited
    // name and field.
    virtual bool showVFDialog(int32_t kind, QWidget* parent, ItemDescListPtr& list, ItemDescPtr& descriptor,
                              clsDocument* document) const = 0;
};
