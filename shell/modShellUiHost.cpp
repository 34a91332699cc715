#include "shell/modShellUiHost.h"

#include <QApplication>

namespace modShellUiHost {
namespace {

struct Host {
    std::function<QString()> getWorkingDirectory;
    std::function<void(const QString&)> setWorkingDirectory;
    QString workingDirectory;
    std::function<bool()> getShowTips;
    std::function<void(bool)> setShowTips;
    bool showTips = true;
    std::function<int()> languageCode;
    std::function<ProductTexts()> productTexts;
    std::function<QVariant(const QString&, const QVariant&)> readSetting;
    std::function<QWidget*()> mainWindow;
};

Host& host()
{
    static Host h;
    return h;
}

} // namespace

void setWorkingDirectoryAccess(std::function<QString()> getter, std::function<void(const QString&)> setter)
{
    host().getWorkingDirectory = std::move(getter);
    host().setWorkingDirectory = std::move(setter);
}

QString getWorkingDirectory()
{
    return host().getWorkingDirectory ? host().getWorkingDirectory() : host().workingDirectory;
}

void setWorkingDirectory(const QString& folder)
{
    if (host().setWorkingDirectory)
        host().setWorkingDirectory(folder);
    else
        host().workingDirectory = folder;
}

bool hasWorkingDirectoryAccess()
{
    return static_cast<bool>(host().getWorkingDirectory);
}

void setShowTipsAccess(std::function<bool()> getter, std::function<void(bool)> setter)
{
    host().getShowTips = std::move(getter);
    host().setShowTips = std::move(setter);
}

bool getShowTipsDialog()
{
    return host().getShowTips ? host().getShowTips() : host().showTips;
}

void setShowTipsDialog(bool show)
{
    if (host().setShowTips)
        host().setShowTips(show);
    else
        host().showTips = show;
}

void setLanguageCodeProvider(std::function<int()> provider)
{
    host().languageCode = std::move(provider);
}

int languageCode()
{
    return host().languageCode ? host().languageCode() : 0;
}

void setProductTextsProvider(std::function<ProductTexts()> provider)
{
    host().productTexts = std::move(provider);
}

ProductTexts productTexts()
{
    if (host().productTexts)
        return host().productTexts();
    ProductTexts texts;
    texts.programName = QStringLiteral("Quillory");
    texts.programBaseName = QStringLiteral("Quillory");
    texts.versionText = QStringLiteral("3.1.0");
    texts.designFileTypeLabel = QStringLiteral("Tarvel Design Files");
    return texts;
}

void setSettingReader(std::function<QVariant(const QString&, const QVariant&)> reader)
{
    host().readSetting = std::move(reader);
}

QVariant readSetting(const QString& name, const QVariant& defaultValue)
{
    return host().readSetting ? host().readSetting(name, defaultValue) : defaultValue;
}

void setMainWindowProvider(std::function<QWidget*()> provider)
{
    host().mainWindow = std::move(provider);
}

QWidget* mainWindow()
{
    return host().mainWindow ? host().mainWindow() : nullptr;
}

void reset()
{
    host() = Host{};
}

} // namespace modShellUiHost
