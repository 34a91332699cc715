/*
 * Looks up the drawing options afresh on each call, keeping no pointer between calls, and writes
 * the text defaults into them.
 */
#include "designer/panels/modPanelDefaults.h"

#include "shell/preferences/clsAdminPrdUser.h"
#include "shell/preferences/infPreferenceSources.h"
#include "shell/startup/modApp.h"

namespace modPanelDefaults {

std::shared_ptr<clsOptionsDesign> drawingOptions()
{
    const auto user = modApp::getPrdUser();
    return user ? user->getOptionsDrawing() : nullptr;
}

void storeTextDefaults(const QString& fontName, int32_t fontSize, int32_t color)
{
    // Without options the choice is dropped silently.
    if (const auto options = drawingOptions()) {
        options->setFontName(fontName);
        options->setFontSize(fontSize);
        options->setPenColor(color);
    }
}

} // namespace modPanelDefaults
