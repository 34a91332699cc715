#pragma once
// Reading and writing the label-printer settings blocks
// ("AdvancedPrinterSettingsEPL2", "AdvancedPrinterSettingsZPL2"): the
// shared steps of clsEPL2 and clsZPL2, and the settings read from a stored
// block alone (an empty block gives a new object's values).
#include "print/thermal/clsEPL2.h"
#include "print/thermal/clsZPL2.h"

#include <QString>
#include <QStringView>

namespace modThermalSettingsIO {

clsEPL2 readEPL2(const QString& block);
clsZPL2 readZPL2(const QString& block);

// A whole number element rounded half to even: the fallback when it is
// missing or empty, the current value when it does not fit in 32 bits.
int32_t readWhole(const QString& buffer, QStringView key, int32_t fallback, int32_t current);

} // namespace modThermalSettingsIO
