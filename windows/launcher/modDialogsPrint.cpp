// The launchers of the print path: Print, Print Options, Preview and Print
// Report, each opening its window directly.
#include "windows/launcher/modWindowDialogs.h"

#include "document/clsDocument.h"
#include "windows/print/frmPreview.h"
#include "windows/print/frmPrint.h"
#include "windows/print/frmPrintOptions.h"
#include "windows/report/frmReportPrint.h"

namespace modDialogs {

infPrintDialogs::Result showPrintDialog(const std::shared_ptr<clsDocument>& document, bool recordSelection,
                                        QWidget* owner, const ListedRecords& listed)
{
    if (!document)
        return {};
    // A failure is reported: a print that did not happen is never silent.
    return launch("modDialogs.showPrintDialog", infPrintDialogs::Result(), [&] {
        std::shared_ptr<clsDocument> target = document;
        frmPrint dialog(owner);
        dialog.setDocument(target);
        dialog.showRecordSelectionButton(recordSelection);
        if (!listed.places.isEmpty())
            dialog.countSelectionAs(listed.places, listed.rows);
        const bool changedBefore = document->getNeedToSave();
        showModal(dialog);
        infPrintDialogs::Result result;
        result.printed = dialog.isPrinted();
        result.previewed = dialog.isPreviewed();
        // A job stopped, cancelled or failed after the printer took some of
        // its cards moved the design's serial numbers and start cell past
        // them though it is not printed: its holder writes the design back
        // as after a whole job, or the next job prints those numbers again.
        result.modified = dialog.isModified() || (!changedBefore && document->getNeedToSave());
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
    return launch("showPrintOptionsDialog", false, [&] {
        frmPrintOptions dialog(owner);
        dialog.setDocument(document, tabs, forReport);
        showModal(dialog);
        if (!dialog.getExitStatus())
            return false;
        document->markNeedToSave();
        return true;
    });
}

bool showPreviewDialog(const std::shared_ptr<clsDocument>& document, QWidget* owner)
{
    if (!document)
        return false;
    return launch("showPreviewDialog", false, [&] {
        frmPreview dialog(owner);
        dialog.setDocument(document);
        showModal(dialog);
        return true;
    });
}

namespace {

bool printReport(ado::Recordset* records, infReportRows* rows, const QList<modZDOExport::Column>& columns,
                 int32_t locationID, int32_t cardSourceID, QWidget* owner)
{
    return launch("modDialogs.showPrintReportDialog", false, [&] {
        frmReportPrint dialog(owner);
        if (records)
            dialog.initializeDialog(records, columns, locationID, cardSourceID);
        else
            dialog.initializeDialog(rows, columns, locationID, cardSourceID);
        showModal(dialog);
        // True only once the dialog is gone.
        return true;
    });
}

} // namespace

bool showPrintReportDialog(ado::Recordset* records, const QList<modZDOExport::Column>& columns, int32_t locationID,
                           int32_t cardSourceID, QWidget* owner)
{
    return printReport(records, nullptr, columns, locationID, cardSourceID, owner);
}

bool showPrintReportDialog(infReportRows* rows, const QList<modZDOExport::Column>& columns, int32_t locationID,
                           int32_t cardSourceID, QWidget* owner)
{
    return printReport(nullptr, rows, columns, locationID, cardSourceID, owner);
}

} // namespace modDialogs
