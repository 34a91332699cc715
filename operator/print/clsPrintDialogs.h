#pragma once
// The print dialogs the root installs for the windows below the data
// layer (the designer's File > Print).
#include "print/dialogs/infPrintDialogs.h"

class clsPrintDialogs : public infPrintDialogs {
public:
    Result showPrintDialog(const std::shared_ptr<clsDocument>& document, QWidget* owner) override
    {
        return showPrintDialog(document, owner, true);
    }
    // recordSelection offers "Select..." for the records to print; a caller
    // that chose the records itself (the record editor) leaves it off.
    Result showPrintDialog(const std::shared_ptr<clsDocument>& document, QWidget* owner, bool recordSelection);
};
