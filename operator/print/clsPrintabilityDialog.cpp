#include "operator/print/clsPrintabilityDialog.h"

#include "document/clsPrintability.h"
#include "operator/print/frmPrintability.h"

bool clsPrintabilityDialog::showPrintabilityDialog(const QString& title, const QString& appliesTo,
                                                   clsZDOSession* session, clsPrintability& printability,
                                                   QWidget* owner)
{
    frmPrintability dialog(owner);
    dialog.initializePrintability(title, appliesTo, session, &printability);
    dialog.exec();
    if (!dialog.getExitStatus())
        return false;
    printability.assignObject(*dialog.getPrintability());
    return true;
}
