#include "fields/dialogs/modFieldDialogs.h"

#include "fields/dialogs/frmSerialNumberOptions.h"
#include "fields/dialogs/frmVFDatabase.h"
#include "fields/dialogs/frmVFDialogs.h"
#include "fields/kinds/clsVFSerialNumber.h"
#include "fields/kinds/modVariableField.h"
#include "texts/modL10.h"

namespace modFieldDialogs {

std::shared_ptr<clsVFSerialNumber> showSerialNumberOptionsDialog(const std::shared_ptr<clsVFSerialNumber>& field,
                                                                  bool showSubsequentTermOptions, QWidget* parent)
{
    frmSerialNumberOptions dialog(parent);
    modL10::localizeForm(&dialog);
    dialog.initializeUI(field.get(), showSubsequentTermOptions);
    dialog.exec();
    return dialog.getExitStatus() ? dialog.getVFSerialNumber() : field;
}

namespace {

template <class Dialog>
bool runFieldDialog(QWidget* parent, ItemDescListPtr& list, ItemDescPtr& descriptor)
{
    Dialog dialog(parent);
    modL10::localizeForm(&dialog);
    dialog.initialize(list, descriptor);
    dialog.exec();
    if (!dialog.getExitStatus())
        return false;
    descriptor->assignObject(*dialog.getVFDesc());
    return true;
}

} // namespace

bool showVFDialog(int32_t kind, QWidget* parent, ItemDescListPtr& list, ItemDescPtr& descriptor,
                  clsDocument* document)
{
    switch (kind) {
    case modVariableField::vfDatabase: {
        if (!document)
            return false;
        frmVFDatabase dialog(parent);
        modL10::localizeForm(&dialog);
        dialog.initializeVFDatabase(document, list, descriptor);
        dialog.exec();
        if (!dialog.getExitStatus() || !descriptor)
            return false;
        descriptor->assignObject(*dialog.getVFDesc());
        return true;
    }
    case modVariableField::vfSerialNumber:
        return runFieldDialog<frmVFSerialNumber>(parent, list, descriptor);
    case modVariableField::vfDate:
        return runFieldDialog<frmVFDate>(parent, list, descriptor);
    case modVariableField::vfTime:
        return runFieldDialog<frmVFTime>(parent, list, descriptor);
    case modVariableField::vfFillIn:
        return runFieldDialog<frmVFFillIn>(parent, list, descriptor);
    default:
        return false;
    }
}

} // namespace modFieldDialogs
