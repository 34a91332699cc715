#pragma once
// The EPL2 and ZPL2 settings read from the printer settings' stored blocks
// ("AdvancedPrinterSettingsEPL2", "AdvancedPrinterSettingsZPL2"); a missing
// key keeps the value a saved block without it means.
#include "print/thermal/clsEPL2Settings.h"
#include "print/thermal/clsZPL2Settings.h"

#include <QString>

namespace modThermalSettingsIO {

clsEPL2Settings readEPL2(const QString& block);
clsZPL2Settings readZPL2(const QString& block);

} // namespace modThermalSettingsIO
