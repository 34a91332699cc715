#pragma once
// The Print Report dialog: lays out the records of a result (the log view's
// or the history window's) with the given columns and prints them. The
// data layer hands the records over; the dialog lives above it.
#include "data/session/modZDOExport.h"

#include <cstdint>

namespace ado {
class Recordset;
}

class infZDOReportPrinter {
public:
    static constexpr const char* serviceName = "infZDOReportPrinter";
    virtual ~infZDOReportPrinter() = default;
    // Shows the dialog modally; the recordset stays where it was.
    virtual void showPrintReportDialog(ado::Recordset& records, const QList<modZDOExport::Column>& columns,
                                       int32_t locationId, int32_t cardSourceId) = 0;
};
