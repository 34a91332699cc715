#include "operator/print/clsPrintDialogs.h"

#include "operator/print/frmPrint.h"
#include "texts/modCLShare.h"

#include <exception>

infPrintDialogs::Result clsPrintDialogs::showPrintDialog(const std::shared_ptr<clsDocument>& document,
                                                         QWidget* owner, bool recordSelection)
{
    Result result;
    try {
        std::shared_ptr<clsDocument> target = document;
        frmPrint dialog(owner);
        dialog.setDocument(target);
        dialog.showRecordSelectionButton(recordSelection);
        dialog.exec();
        result.printed = dialog.isPrinted();
        result.previewed = dialog.isPreviewed();
        result.modified = dialog.isModified();
    } catch (const std::exception& e) {
        modCLShare::reportCaught(QStringLiteral("modDialogs.showPrintDialog"), &e);
    }
    return result;
}
