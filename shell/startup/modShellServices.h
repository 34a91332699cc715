#pragma once
// The shell's answers to the services the layers below it ask for (the
// texts layer's program identity and session) and to its own dialogs' host
// service. The composition root installs them at start-up; tests that run
// the real start-up install them too.
#include "shell/startup/infShellHost.h"
#include "shell/startup/infShellServices.h"
#include "texts/infProgramIdentity.h"
#include "texts/infTextsSession.h"

#include <functional>

class QWidget;

// The registered build: its name and kind, the ID-card program's name and
// the downloads page.
class clsBuildProgramIdentity : public infProgramIdentity {
public:
    QString programName() const override;
    int32_t buildKind() const override;
    QString cardProgramName() const override;
    QString downloadsPageAddress() const override;
    bool isOperatorInterface() const override;
};

// The application object: whether it is up, the workstation's language,
// the logged-in user, the help topics of the windows.
class clsAppTextsSession : public infTextsSession {
public:
    explicit clsAppTextsSession(std::function<void()> releaseCursor = {});
    bool isApplicationReady() const override;
    int32_t preferredLanguage() const override;
    QString loggedInUserName() const override;
    int32_t helpContext(const QWidget& form) const override;
    // The company's report-field record is not kept yet: no field has a caption.
    QString reportFieldCaption(int32_t fieldNumber) const override;
    void releaseCursorControl() override;

private:
    std::function<void()> m_releaseCursor;
};

// The workstation's local record (working folder, tips switch), its
// language, the registered build's texts, the settings store, and the
// main window the root shows. Before the application object exists (or
// after it is released) the working folder and tips switch are kept in
// memory for the session.
class clsAppShellHost : public infShellHost {
public:
    explicit clsAppShellHost(std::function<QWidget*()> mainWindow);
    QString getWorkingDirectory() const override;
    void setWorkingDirectory(const QString& folder) override;
    bool getShowTipsDialog() const override;
    void setShowTipsDialog(bool show) override;
    int languageCode() const override;
    ShellProductTexts productTexts() const override;
    std::shared_ptr<clsRegistryDB> settingsStore() const override;
    QVariant readSetting(const QString& name, const QVariant& defaultValue) const override;
    QWidget* mainWindow() const override;

private:
    std::function<QWidget*()> m_mainWindow;
    QString m_workingDirectory;
    bool m_showTips = true;
};

namespace modShellServices {

// Installs the services above.
void install(std::function<QWidget*()> mainWindow, std::function<void()> releaseCursor = {});

} // namespace modShellServices
