#pragma once
// The kinds of variable fields: 1 database field, 2 serial number, 3 date,
// 4 time, 5 fill-in (what getFieldType answers). Their type names, new
// fields and their descriptors, and the check of a name typed for a new or
// renamed field.
#include "core/collections/clsItemDescList.h"
#include "objects/text/infVariableField.h"

namespace modVariableField {

enum Kind : int32_t { vfDatabase = 1, vfSerialNumber = 2, vfDate = 3, vfTime = 4, vfFillIn = 5 };

// "DB Field", "Serial Number", "Date", "Time", "Fill In"; empty otherwise.
QString getVFTypeName(int32_t kind);
// A new field of the kind with its defaults; nullptr for another kind.
VariableFieldPtr createVariableField(int32_t kind);
// A descriptor holding a new field of the kind under the first free name
// built from the type name (Date, Date1, ...); another kind gives a
// descriptor without field named from "Field".
ItemDescPtr createVFDesc(const clsItemDescList* list, int32_t kind);
// Whether the trimmed name may be given to a new field of the list: not
// empty and not borne by a descriptor (without regard to case). A refusal
// says why in a message box.
bool isNewVFNameValid(const QString& name, const clsItemDescList* list);

} // namespace modVariableField
