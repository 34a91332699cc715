#pragma once
// The label-printer settings dialogs and the magnetic stripe dialog: one
// fresh modal dialog per call. The designer's stripe tool reaches the stripe
// dialog through its host; the windows above open the settings dialogs
// directly.
#include <memory>

class QWidget;
class clsDocument;
class clsPrinterSettings;

class clsThermalDialogs {
public:
    // Opens the EPL2 or ZPL2 dialog ("Advanced Settings..."), after the
    // settings' printer type, on the settings' own instance. True when the
    // user confirmed (the instance then holds the edited values); false for
    // Cancel and for a printer type without advanced settings.
    bool editAdvancedSettings(clsPrinterSettings& settings, QWidget* parent);
    // Edits the document's stripe; true when the user confirmed and the
    // stripe took the edited values.
    bool editMagStripe(const std::shared_ptr<clsDocument>& document, QWidget* parent);
};
