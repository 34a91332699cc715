#pragma once
// Which windows a workstation shows at start-up, and whether the layers
// window is open. Block "OptionsShowDialogs": ShowTipsDialog,
// ShowLayersDialog, ShowWelcomeDialog, ShowAuthorizationSetupDialog.
#include "core/taggedtext/infPersistent.h"

#include <QString>

class clsOptionsDialogs : public infPersistent {
public:
    QString className() const override { return QStringLiteral("clsOptionsDialogs"); }
    QString getSaveTag() const override { return QStringLiteral("OptionsShowDialogs"); }
    QString writeObject() const override;
    // An empty buffer changes nothing and gives false.
    bool readObject(const QString& buffer) override;
    bool assignObject(const infPersistent& other) override;
    // Nothing given resets the record to its initial values.
    void assignObject(const clsOptionsDialogs* other);

    void setShowTipsDialog(bool v) { m_showTipsDialog = v; }
    bool getShowTipsDialog() const { return m_showTipsDialog; }
    void setShowLayersDialog(bool v) { m_showLayersDialog = v; }
    bool getShowLayersDialog() const { return m_showLayersDialog; }
    void setShowWelcomeDialog(bool v) { m_showWelcomeDialog = v; }
    bool getShowWelcomeDialog() const { return m_showWelcomeDialog; }
    void setShowAuthorizationSetupDialog(bool v) { m_showAuthorizationSetupDialog = v; }
    bool getShowAuthorizationSetupDialog() const { return m_showAuthorizationSetupDialog; }

private:
    bool m_showTipsDialog = true;
    bool m_showLayersDialog = false;
    bool m_showWelcomeDialog = true;
    bool m_showAuthorizationSetupDialog = true;
};
