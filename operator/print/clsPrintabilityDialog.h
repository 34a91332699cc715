#pragma once
// The Print Condition dialog as the layers window and the property dialogs
// ask for it.
#include "print/dialogs/infPrintabilityDialog.h"

class clsPrintabilityDialog : public infPrintabilityDialog {
public:
    bool showPrintabilityDialog(const QString& title, const QString& appliesTo, clsZDOSession* session,
                                clsPrintability& printability, QWidget* owner) override;
};
