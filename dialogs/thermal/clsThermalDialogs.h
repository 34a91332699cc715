#pragma once
// The label-printer settings dialogs and the magnetic stripe dialog: one
// fresh modal dialog per call. The stripe dialog is asked for by the
// designer below through its service; the windows above open the settings
// dialogs directly.
#include "designer/main/infMagStripeEditor.h"

class QWidget;
class clsPrinterSettings;

class clsThermalDialogs : public infMagStripeEditor {
public:
    // Opens the EPL2 or ZPL2 dialog ("Advanced Settings..."), after the
    // settings' printer type, on the settings' own instance. True when the
    // user confirmed (the instance then holds the edited values); false for
    // Cancel and for a printer type without advanced settings.
    bool editAdvancedSettings(clsPrinterSettings& settings, QWidget* parent);
    bool editMagStripe(const std::shared_ptr<clsDocument>& document, QWidget* parent) override;
};
