// The variable-field editors, chosen by the field's kind.
#include "dialogs/launcher/modDialogs.h"

#include "dialogs/fields/frmVFDatabase.h"
#include "dialogs/fields/frmVFDialogs.h"
#include "fields/kinds/modVariableField.h"
#include "texts/modL10.h"

namespace modDialogs {

namespace {

// One variable-field editor, handed its field by initialize: the result
// stays as it stood when a later step fails (true once the copy was made).
template <class Dialog, class Initialize>
bool runFieldEditor(const char* location, ItemDescPtr& descriptor, QWidget* owner, Initialize initialize)
{
    bool result = false;
    launch(location, false, [&] {
        Dialog dialog(owner);
        modL10::localizeForm(&dialog);
        initialize(dialog);
        showModal(dialog);
        if (dialog.getExitStatus() && descriptor && dialog.getVFDesc()) {
            descriptor->assignObject(*dialog.getVFDesc());
            result = true;
        }
        return result;
    });
    return result;
}

template <class Dialog>
bool runListFieldEditor(const char* location, ItemDescListPtr& list, ItemDescPtr& descriptor, QWidget* owner)
{
    return runFieldEditor<Dialog>(location, descriptor, owner,
                                  [&](Dialog& dialog) { dialog.initialize(list, descriptor); });
}

} // namespace

bool showVFDatabaseDialog(clsDocument* document, ItemDescListPtr& list, ItemDescPtr& descriptor, QWidget* owner)
{
    return runFieldEditor<frmVFDatabase>("modDialogs.showVFDatabaseDialog", descriptor, owner,
                                         [&](frmVFDatabase& d) { d.initializeVFDatabase(document, list, descriptor); });
}

bool showVFSerialNumberDialog(ItemDescListPtr& list, ItemDescPtr& descriptor, QWidget* owner)
{
    return runListFieldEditor<frmVFSerialNumber>("modDialogs.showVFSerialNumberDialog", list, descriptor, owner);
}

bool showVFDateDialog(ItemDescListPtr& list, ItemDescPtr& descriptor, QWidget* owner)
{
    return runListFieldEditor<frmVFDate>("modDialogs.showVFDateDialog", list, descriptor, owner);
}

bool showVFTimeDialog(ItemDescListPtr& list, ItemDescPtr& descriptor, QWidget* owner)
{
    return runListFieldEditor<frmVFTime>("modDialogs.showVFTimeDialog", list, descriptor, owner);
}

bool showVFFillInDialog(ItemDescListPtr& list, ItemDescPtr& descriptor, QWidget* owner)
{
    return runListFieldEditor<frmVFFillIn>("modDialogs.showVFFillInDialog", list, descriptor, owner);
}

bool showVFDialog(int32_t kind, ItemDescListPtr& list, ItemDescPtr& descriptor, clsDocument* document,
                  QWidget* owner)
{
    switch (kind) {
    case modVariableField::vfDatabase:
        return document && showVFDatabaseDialog(document, list, descriptor, owner);
    case modVariableField::vfSerialNumber:
        return showVFSerialNumberDialog(list, descriptor, owner);
    case modVariableField::vfDate:
        return showVFDateDialog(list, descriptor, owner);
    case modVariableField::vfTime:
        return showVFTimeDialog(list, descriptor, owner);
    case modVariableField::vfFillIn:
        return showVFFillInDialog(list, descriptor, owner);
    default:
        return false;
    }
}

} // namespace modDialogs
