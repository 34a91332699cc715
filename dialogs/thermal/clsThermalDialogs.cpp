#include "dialogs/thermal/clsThermalDialogs.h"

#include "dialogs/thermal/frmEPL2.h"
#include "dialogs/thermal/frmZPL2.h"
#include "print/printers/clsPrinterSettings.h"
#include "print/printers/modPrinterTypes.h"

namespace {

template <class Form, class Settings>
bool edit(std::shared_ptr<Settings> settings, QWidget* parent)
{
    Form form(parent);
    form.setObject(settings);
    form.exec();
    if (!form.getExitStatus())
        return false;
    form.getObject(settings);
    return true;
}

} // namespace

bool clsThermalDialogs::editAdvancedSettings(clsPrinterSettings& settings, QWidget* parent)
{
    switch (settings.getPrinterType()) {
    case modPrinterTypes::ptEPL2:
        return edit<frmEPL2>(settings.getAdvancedPrinterSettingsEPL2(), parent);
    case modPrinterTypes::ptZPL2:
        return edit<frmZPL2>(settings.getAdvancedPrinterSettingsZPL2(), parent);
    default:
        return false;
    }
}
