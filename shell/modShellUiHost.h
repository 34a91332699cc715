#pragma once
// What the shell's dialogs need of the running program and its preferences.
// The programs register providers at start-up (the preference record, the
// settings store, the product texts); until then the defaults answer, so the
// dialogs work alone in tests and before the application object exists.
#include <QString>
#include <QVariant>
#include <functional>

class QWidget;

namespace modShellUiHost {

// The workstation's working directory (a preference saved with the others).
// Default: kept in memory, starting empty.
void setWorkingDirectoryAccess(std::function<QString()> getter, std::function<void(const QString&)> setter);
QString getWorkingDirectory();
void setWorkingDirectory(const QString& folder);
// False until a preference record is registered.
bool hasWorkingDirectoryAccess();

// The "show tips at start-up" dialog option. Default: kept in memory, True.
void setShowTipsAccess(std::function<bool()> getter, std::function<void(bool)> setter);
bool getShowTipsDialog();
void setShowTipsDialog(bool show);

// The language code of the workstation (0 English ... 4 Hindi). Default 0.
void setLanguageCodeProvider(std::function<int()> provider);
int languageCode();

// Product texts. Defaults: "Quillory", "Quillory", "3.1.0", empty maker texts
// and "Tarvel Design Files".
struct ProductTexts {
    QString programName;
    QString programBaseName;   // run together, used in help and tips file names
    QString versionText;       // three numbers joined by "."
    QString makerContactText;  // the maker's address block
    QString makerWebAddress;
    QString rightsNotice;
    QString copyWarning;
    QString designFileTypeLabel;  // the Open dialog's name for design files
};
void setProductTextsProvider(std::function<ProductTexts()> provider);
ProductTexts productTexts();

// A setting of the local settings store by name. Default: the given default.
void setSettingReader(std::function<QVariant(const QString& name, const QVariant& defaultValue)> reader);
QVariant readSetting(const QString& name, const QVariant& defaultValue);

// The program's main window, owner of the help windows (may be null).
void setMainWindowProvider(std::function<QWidget*()> provider);
QWidget* mainWindow();

// Puts every provider back to its default (used by tests).
void reset();

} // namespace modShellUiHost
