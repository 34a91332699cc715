// The launchers of the print path whose forms live with the operator's
// print windows: the forms come from the table the root fills.
#include "dialogs/launcher/modDialogs.h"

#include "dialogs/launcher/modDialogForms.h"
#include "document/clsDocument.h"

namespace modDialogs {
namespace {

using modDialogForms::forms;
using modDialogForms::need;

} // namespace

infPrintDialogs::Result showPrintDialog(const std::shared_ptr<clsDocument>& document, bool recordSelection,
                                        QWidget* owner)
{
    if (!document)
        return {};
    // A failure is reported: a print that did not happen is never silent.
    return launch("modDialogs.showPrintDialog", infPrintDialogs::Result(), [&] {
        const infPrintDialogs::Result result = need(forms().print, "frmPrint")(document, recordSelection, owner);
        if (result.modified)
            document->markNeedToSave();
        return result;
    });
}

bool showPrintOptionsDialog(const std::shared_ptr<clsDocument>& document, int32_t tabs, QWidget* owner,
                            bool forReport)
{
    if (!document)
        return false;
    return launch("modDialogs.showPrintOptionsDialog", false, [&] {
        if (!need(forms().printOptions, "frmPrintOptions")(document, tabs, forReport, owner))
            return false;
        document->markNeedToSave();
        return true;
    });
}

bool showPreviewDialog(const std::shared_ptr<clsDocument>& document, QWidget* owner)
{
    if (!document)
        return false;
    return launch("modDialogs.showPreviewDialog", false, [&] {
        need(forms().preview, "frmPreview")(document, owner);
        return true;
    });
}

} // namespace modDialogs
