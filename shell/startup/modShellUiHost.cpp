/*
 * Forwards the dialogs' questions to the installed infShellHost, so that they need not know who
 * implements it. Each function looks the service up again, passing its own name for the report,
 * and falls back to a neutral value when no host is installed. No pointer to the host is kept
 * between calls.
 */
#include "shell/startup/modShellUiHost.h"

#include "texts/modServices.h"

using modServices::Service;

namespace modShellUiHost {

QString getWorkingDirectory()
{
    const auto* host = Service<infShellHost>::get("modShellUiHost.getWorkingDirectory");
    return host ? host->getWorkingDirectory() : QString();
}

void setWorkingDirectory(const QString& folder)
{
    // Without a host the new folder is dropped, not remembered for later.
    if (auto* host = Service<infShellHost>::get("modShellUiHost.setWorkingDirectory"))
        host->setWorkingDirectory(folder);
}

bool getShowTipsDialog()
{
    const auto* host = Service<infShellHost>::get("modShellUiHost.getShowTipsDialog");
    // A missing host means false, so no tips are shown, although the shell's own host starts with
    // the switch on.
    return host && host->getShowTipsDialog();
}

void setShowTipsDialog(bool show)
{
    if (auto* host = Service<infShellHost>::get("modShellUiHost.setShowTipsDialog"))
        host->setShowTipsDialog(show);
}

int languageCode()
{
    const auto* host = Service<infShellHost>::get("modShellUiHost.languageCode");
    // 0 is also what the shell's host answers without preferences, so callers cannot tell the two
    // cases apart.
    return host ? host->languageCode() : 0;
}

ProductTexts productTexts()
{
    const auto* host = Service<infShellHost>::get("modShellUiHost.productTexts");
    return host ? host->productTexts() : ProductTexts();
}

std::shared_ptr<clsRegistryDB> settingsStore()
{
    const auto* host = Service<infShellHost>::get("modShellUiHost.settingsStore");
    return host ? host->settingsStore() : nullptr;
}

QVariant readSetting(const QString& name, const QVariant& defaultValue)
{
    const auto* host = Service<infShellHost>::get("modShellUiHost.readSetting");
    // The caller's default passes through unchanged, type included.
    return host ? host->readSetting(name, defaultValue) : defaultValue;
}

QWidget* mainWindow()
{
    const auto* host = Service<infShellHost>::get("modShellUiHost.mainWindow");
    // Null can also come from an installed host that has no window to offer, so callers must
    // expect it at any time.
    return host ? host->mainWindow() : nullptr;
}

} // namespace modShellUiHost
