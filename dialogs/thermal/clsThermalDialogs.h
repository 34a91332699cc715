#pragma once
// The label-printer settings dialogs: one fresh modal dialog per call. The
// windows above open them directly.
class QWidget;
class clsPrinterSettings;

class clsThermalDialogs {
public:
    // Opens the EPL2 or ZPL2 dialog ("Advanced Settings..."), after the
    // settings' printer type, on the settings' own instance. True when the
    // user confirmed (the instance then holds the edited values); false for
    // Cancel and for a printer type without advanced settings.
    bool editAdvancedSettings(clsPrinterSettings& settings, QWidget* parent);
};
