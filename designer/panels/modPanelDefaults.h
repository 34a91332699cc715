#pragma once
// The logged-in user's drawing options, where the panels store what the
// user chose as the defaults for new objects.
#include "shell/preferences/clsOptionsDesign.h"

#include <memory>

namespace modPanelDefaults {

// nullptr without a logged-in user or drawing options.
std::shared_ptr<clsOptionsDesign> drawingOptions();
// Font name, size and colour of new text.
void storeTextDefaults(const QString& fontName, int32_t fontSize, int32_t color);

} // namespace modPanelDefaults
