#pragma once
// The Continuous Feed wizard as page setup asks for it.
#include "print/dialogs/infContinuousFeedDialog.h"

class clsContinuousFeedDialog : public infContinuousFeedDialog {
public:
    bool showContinuousFeedDialog(clsTemplateInfo& templateInfo, int32_t& displayUnit, QString& printerName,
                                  QWidget* owner) override;
};
