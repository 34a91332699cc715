#pragma once
// The advanced settings dialogs of the label printers, as the printer
// settings of a document open them ("Advanced Settings..."): the dialogs
// layer installs them.
#include <QWidget>

class clsPrinterSettings;

class infThermalSettingsEditor {
public:
    static constexpr const char* serviceName = "infThermalSettingsEditor";
    virtual ~infThermalSettingsEditor() = default;
    // Opens the EPL2 or ZPL2 dialog, after the settings' printer type, on
    // the settings' own instance. True when the user confirmed (the
    // instance then holds the edited values); false for Cancel and for a
    // printer type without advanced settings.
    virtual bool editAdvancedSettings(clsPrinterSettings& settings, QWidget* parent) = 0;
};
