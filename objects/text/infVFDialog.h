#pragma once
// The variable-field dialogs that the text editors open to add or edit the
// field behind a "<<name>>" tag. They belong to the variable-fields layer;
// the text layer reaches them through this service.
#include "core/collections/clsItemDescList.h"

#include <cstdint>
#include <memory>

class clsDocument;

class infVFDialog {
public:
    static constexpr const char* serviceName = "infVFDialog";
    virtual ~infVFDialog() = default;
    // Opens the dialog of the kind (1 database field, 2 serial number, 3
    // date, 4 time, 5 fill-in); the database-field dialog needs a document.
    // descriptors are the fields already in the list. Without a descriptor
    // the dialog makes a new one (a new field with a name unique in the
    // list); a descriptor passed in is edited in place. True on OK; on
    // Cancel false and the descriptor is unchanged.
    virtual bool showVFDialog(int32_t kind, const clsItemDescList& descriptors, ItemDescPtr& descriptor,
                              const std::shared_ptr<clsDocument>& document) = 0;
};
