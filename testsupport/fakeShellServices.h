/*
 * Plays the shell for tests: the host keeps plain values, while previews, colours and rights ask
 * optional functions and fall back to a neutral answer. The host lives in its own slot, the other
 * three in shellFakes(). Installing replaces all four, and the texts and old-document fakes below
 * them. shellHost() installs by itself when needed; shellFakes() does not, so its functions are
 * set after an install.
 */
#pragma once
// Explicit fakes of the shell's services for tests: values a test sets.
#include "shell/startup/infShellHost.h"
#include "shell/startup/infShellServices.h"
#include "testsupport/fakeCoreServices.h"
#include "testsupport/fakeTextsServices.h"

#include <QMap>
#include <functional>
#include <memory>

namespace testfakes {

class ShellHost : public infShellHost {
public:
    QString workingDirectory;
    bool showTips = true;
    int language = 0;
    std::function<ShellProductTexts()> texts;
    QMap<QString, QVariant> settings;
    // When set, it answers every read and the settings map is not consulted, so it has to deal
    // with the default value itself.
    std::function<QVariant(const QString&, const QVariant&)> settingReader;
    QWidget* window = nullptr;
    std::function<std::shared_ptr<clsRegistryDB>()> store;

    QString getWorkingDirectory() const override { return workingDirectory; }
    void setWorkingDirectory(const QString& folder) override { workingDirectory = folder; }
    bool getShowTipsDialog() const override { return showTips; }
    void setShowTipsDialog(bool show) override { showTips = show; }
    int languageCode() const override { return language; }
    ShellProductTexts productTexts() const override
    {
        if (texts)
            return texts();
        ShellProductTexts t;
        t.programName = QStringLiteral("Quillory");
        t.programBaseName = QStringLiteral("Quillory");
        t.versionText = QStringLiteral("3.1.0");
        t.designFileTypeLabel = QStringLiteral("Tarvel Design Files");
        return t;
    }
    std::shared_ptr<clsRegistryDB> settingsStore() const override { return store ? store() : nullptr; }
    QVariant readSetting(const QString& name, const QVariant& defaultValue) const override
    {
        if (settingReader)
            return settingReader(name, defaultValue);
        return settings.value(name, defaultValue);
    }
    QWidget* mainWindow() const override { return window; }
};

class DocumentPreview : public infDocumentPreview {
public:
    std::function<QImage(const QString&)> snapshot;
    std::function<QImage(const QString&)> templatePicture;
    QImage documentSnapshot(const QString& path) const override { return snapshot ? snapshot(path) : QImage(); }
    QImage templatePreview(const QString& path) const override
    {
        return templatePicture ? templatePicture(path) : QImage();
    }
};

class ColorRules : public infColorRules {
public:
    std::function<int32_t(int32_t)> rule;
    // Without a rule the colour comes back unchanged; installGraphicsFakes() sets one once the
    // shell fakes are in place.
    int32_t unreservedColor(int32_t color) const override { return rule ? rule(color) : color; }
};

class AccessRights : public infAccessRights {
public:
    bool configureLocal = false;
    // The refusal of a change of the company's preferences; by default
    // every change is allowed.
    std::function<QString(const QList<clsAdminPrdGlobal::Member>&)> companyRefusal;
    bool mayConfigureLocalSettings() const override { return configureLocal; }
    // An empty string means the change is allowed. Only the changed members reach the test's
    // function; the two preference records are ignored.
    QString companyPreferenceRefusal(const QList<clsAdminPrdGlobal::Member>& changed, const clsAdminPrdGlobal&,
                                     const clsAdminPrdGlobal&) const override
    {
        return companyRefusal ? companyRefusal(changed) : QString();
    }
};

struct ShellFakes {
    std::shared_ptr<DocumentPreview> preview = std::make_shared<DocumentPreview>();
    std::shared_ptr<ColorRules> colors = std::make_shared<ColorRules>();
    std::shared_ptr<AccessRights> rights = std::make_shared<AccessRights>();
};

inline ShellFakes& shellFakes()
{
    static ShellFakes f;
    return f;
}

// Empty until the first install; handed out by reference so that installShellFakes() can replace
// the host.
inline std::shared_ptr<ShellHost>& shellHostSlot()
{
    static std::shared_ptr<ShellHost> p;
    return p;
}

inline void installShellFakes()
{
    installTextsFakes();
    installOldDocumentUpgrade();
    shellHostSlot() = std::make_shared<ShellHost>();
    modServices::Service<infShellHost>::install(shellHostSlot());
    // The new set must be made before the three installs below, which register its pointers.
    // Objects a test kept from the earlier set are no longer the registered ones.
    shellFakes() = ShellFakes();
    modServices::Service<infDocumentPreview>::install(shellFakes().preview);
    modServices::Service<infColorRules>::install(shellFakes().colors);
    modServices::Service<infAccessRights>::install(shellFakes().rights);
}

inline ShellHost& shellHost()
{
    // Compares the registered host with the slot, so a test that put another host in place gets a
    // fresh one here. That install renews the other shell, texts and old-document fakes too, and
    // functions set on the earlier ones no longer apply.
    if (!shellHostSlot() || modServices::Service<infShellHost>::find() != shellHostSlot().get())
        installShellFakes();
    return *shellHostSlot();
}

} // namespace testfakes
