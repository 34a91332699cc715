#pragma once
// The condition filter dialog as the service the printability editor asks.
#include "widgets/printability/infConditionFilterDialog.h"

class clsConditionFilterDialog : public infConditionFilterDialog {
public:
    bool showConditionFilterDialog(clsZDOCommand* command, clsZDOFilter* filter, const QString& caption,
                                   QWidget* owner) override;
};
