/*
 * Shows the report print dialog modally over the active window; the dialog gets the records by
 * address and is gone when the call returns.
 */
#include "operator/report/clsReportPrintDialog.h"

#include "operator/report/frmReportPrint.h"

#include <QApplication>

void clsReportPrintDialog::showPrintReportDialog(ado::Recordset& records, const QList<modZDOExport::Column>& columns,
                                                 int32_t locationId, int32_t cardSourceId)
{
    frmReportPrint dialog(QApplication::activeWindow());
    dialog.initializeDialog(&records, columns, locationId, cardSourceId);
    dialog.exec();
}
