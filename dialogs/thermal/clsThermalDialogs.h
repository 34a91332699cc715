#pragma once
// The label-printer settings dialogs and the magnetic stripe dialog as the
// lower layers ask for them: one fresh modal dialog per call.
#include "print/stripe/infMagStripeEditor.h"
#include "print/thermal/infThermalSettingsEditor.h"

class clsThermalDialogs : public infThermalSettingsEditor, public infMagStripeEditor {
public:
    bool editAdvancedSettings(clsPrinterSettings& settings, QWidget* parent) override;
    bool editMagStripe(const std::shared_ptr<clsDocument>& document, QWidget* parent) override;
};
