#pragma once
// The Print Report dialog as the data layer asks for it (the history and
// log windows' Print).
#include "data/session/infZDOReportPrinter.h"

class clsReportPrintDialog : public infZDOReportPrinter {
public:
    void showPrintReportDialog(ado::Recordset& records, const QList<modZDOExport::Column>& columns,
                               int32_t locationId, int32_t cardSourceId) override;
};
