#pragma once
// The launcher of the "Records" window over a data session's linked table.
#include "data/recordpages/infRecordsWindow.h"
#include "records/editor/jDBEditor.h"

#include <memory>

class clsRecordsWindow : public infRecordsWindow {
public:
    bool showRecords(clsZDOSession* session, QWidget* parent, bool* viewChanged = nullptr) override;
    // The table of the session's linked table, opened; null when it has
    // none or it cannot be read.
    static std::shared_ptr<clsKeyedTable> sessionTable(clsZDOSession* session);
};
