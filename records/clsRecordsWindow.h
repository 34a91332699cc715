#pragma once
// The launcher of the "Records" window (the record editor) over the table
// a data session is linked to: a document's session in the card program, a
// cardholder group's in the visitor program.
#include "records/editor/jDBEditor.h"

#include <memory>

class QWidget;
class clsZDOSession;
class frmRecords;
class infRecordEditorHost;

class clsRecordsWindow {
public:
    // Shows the window modally; false when the session has no open table.
    // viewChanged (when given) tells whether the user changed a column's
    // format in the session's record view.
    bool showRecords(clsZDOSession* session, QWidget* parent, bool* viewChanged = nullptr);
    // The table of the session's linked table, opened; null when it has
    // none or it cannot be read.
    static std::shared_ptr<clsKeyedTable> sessionTable(clsZDOSession* session);
    // The session's "Store Images As" choice, in which the record editor
    // writes pictures (JPEG without a session).
    static int32_t imageFormat(const clsZDOSession* session);
    // Puts the window's editor over the table with the logged-in user's
    // rights (printing only where the window offers it) and the session's
    // column formats, filter and sort; a text file's Text Format reads the
    // file again afterwards.
    static void bindWindow(frmRecords& window, clsZDOSession* session, const std::shared_ptr<clsKeyedTable>& table,
                           bool offerPrinting = false, infRecordEditorHost* host = nullptr);
};
