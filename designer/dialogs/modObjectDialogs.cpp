#include "designer/dialogs/modObjectDialogs.h"

#include "designer/dialogs/frmBarcode.h"
#include "designer/dialogs/frmEllipse.h"
#include "designer/dialogs/frmLine.h"
#include "designer/dialogs/frmRectangle.h"
#include "designer/dialogs/frmTextField.h"
#include "designer/docwindow/frmOUDoc.h"
#include "designer/surface/jDesignSurface.h"
#include "designer/surface/modPropertyEditors.h"

namespace modObjectDialogs {
namespace {

// One fresh dialog per showing. The answer is whether the object changed
// (Ok, or an Apply before Cancel), so the document window records the
// change as one step.
template <class Dialog>
bool showDialog(QWidget* owner, clsObject& object)
{
    Dialog dialog(owner);
    auto* window = qobject_cast<frmOUDoc*>(owner);
    if (window) {
        dialog.setDocument(window->documentData());
        dialog.setDisplayUnit(window->getDisplayUnit());
        QObject::connect(&dialog, &frmPropertyDialog::objectApplied, window,
                         [window] { window->surface()->refreshDocument(); });
    }
    dialog.setOriginalObject(&object);
    dialog.disableApply(false);
    dialog.exec();
    return dialog.changedObject();
}

} // namespace

void install()
{
    modPropertyEditors::setEditor(infDesignObject::otLine, showDialog<frmLine>);
    modPropertyEditors::setEditor(infDesignObject::otRectangle, showDialog<frmRectangle>);
    modPropertyEditors::setEditor(infDesignObject::otOldRectangle, showDialog<frmRectangle>);
    modPropertyEditors::setEditor(infDesignObject::otEllipse, showDialog<frmEllipse>);
    modPropertyEditors::setEditor(infDesignObject::otTextField, showDialog<frmTextField>);
    modPropertyEditors::setEditor(infDesignObject::otBarcode, showDialog<frmBarcode>);
}

} // namespace modObjectDialogs
