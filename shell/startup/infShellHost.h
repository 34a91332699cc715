#pragma once
// What the shell's dialogs (Open and Save, help, tips, About, the update
// check) ask of the running program: the workstation's working folder and
// tips switch (local preferences), its language, the product texts, a
// setting of the settings store and the main window that owns help
// windows. The composition root installs clsAppShellHost; tests install
// fakes.
#include <QString>
#include <QVariant>

#include <memory>

class clsRegistryDB;

class QWidget;

struct ShellProductTexts {
    QString programName;
    QString programBaseName;   // run together, used in help and tips file names
    QString versionText;       // three numbers joined by "."
    QString makerContactText;  // the maker's address block
    QString makerWebAddress;
    QString rightsNotice;
    QString copyWarning;
    QString designFileTypeLabel;  // the Open dialog's name for design files
};

class infShellHost {
public:
    static constexpr const char* serviceName = "infShellHost";
    virtual ~infShellHost() = default;
    virtual QString getWorkingDirectory() const = 0;
    virtual void setWorkingDirectory(const QString& folder) = 0;
    virtual bool getShowTipsDialog() const = 0;
    virtual void setShowTipsDialog(bool show) = 0;
    // 0 English ... 4 Hindi.
    virtual int languageCode() const = 0;
    virtual ShellProductTexts productTexts() const = 0;
    // The settings store of the running application (nullptr: none).
    virtual std::shared_ptr<clsRegistryDB> settingsStore() const = 0;
    virtual QVariant readSetting(const QString& name, const QVariant& defaultValue) const = 0;
    // May be null (before the main window opens, or headless).
    virtual QWidget* mainWindow() const = 0;
};
