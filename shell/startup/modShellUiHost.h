#pragma once
// The shell dialogs' view of the running program, answered by the installed
// infShellHost service (shell/infShellHost.h). While it is missing, each
// call is reported once and answers its neutral value.
#include "shell/startup/infShellHost.h"

#include <QString>
#include <QVariant>

class QWidget;

namespace modShellUiHost {

using ProductTexts = ShellProductTexts;

QString getWorkingDirectory();
void setWorkingDirectory(const QString& folder);
bool getShowTipsDialog();
void setShowTipsDialog(bool show);
int languageCode();
ProductTexts productTexts();
std::shared_ptr<clsRegistryDB> settingsStore();
QVariant readSetting(const QString& name, const QVariant& defaultValue);
QWidget* mainWindow();

} // namespace modShellUiHost
