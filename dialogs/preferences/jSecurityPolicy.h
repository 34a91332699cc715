#pragma once
// Edits one document security policy in place: signing with a key (the
// installation's key or a typed phrase) and the watermark (picture, opacity
// and background removal). The host hands it the policy with
// setSecurityPolicy and reads the controls back into that very policy with
// getSecurityPolicy; the control raises no change events.
#include "core/container/modPictureFile.h"
#include "shell/preferences/clsSecurityPolicy.h"

#include <QImage>
#include <QList>
#include <QWidget>
#include <functional>
#include <memory>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;
class clsEventQueue;
class jMaskProperties;

class jSecurityPolicy : public QWidget {
    Q_OBJECT
public:
    // The image choice: (picture shown now, owner, out chosen path) -> the
    // picture to show; the current picture when the user cancels.
    using ImageBrowser = std::function<QImage(const QImage& current, QWidget* owner, QString& chosenPath)>;
    // The key that key source 0 stands for: (the automatic key the policy
    // held when it was filled, possibly empty) -> the key to store.
    using InstallationKeyProvider = std::function<QString(const QString& heldKey)>;

    explicit jSecurityPolicy(QWidget* parent = nullptr);
    ~jSecurityPolicy() override;

    // nullptr: the default (the common image dialog; the held automatic key,
    // or a new random key when there is none).
    static void setImageBrowser(ImageBrowser browser);
    static void setInstallationKeyProvider(InstallationKeyProvider provider);

    // Edits this very policy from now on (nullptr: none) and fills the controls.
    void setSecurityPolicy(const SecurityPolicyPtr& policy);
    // Reads the controls into the held policy and returns it.
    SecurityPolicyPtr getSecurityPolicy();
    QList<QWidget*> getControls() const;
    modPictureFile::Picture shownServerMark() const { return m_shownMark; }

    QGroupBox* fraServerKeySettings = nullptr;
    QCheckBox* chkSignWithServerKey = nullptr;
    QLabel* lblServerKeySource = nullptr;
    QComboBox* cboServerKeySource = nullptr;
    QLineEdit* txtServerKey = nullptr;
    QGroupBox* fraServerMarkSettings = nullptr;
    QCheckBox* chkOverlayServerMark = nullptr;
    QLabel* lblServerMark = nullptr;
    QLabel* imgServerMark = nullptr;
    QPushButton* cmdBrowse = nullptr;
    QLabel* lblServerMarkOpacity = nullptr;
    QSpinBox* jSpinText_ServerMarkOpacity = nullptr;
    QLabel* lblPercentSign = nullptr;
    jMaskProperties* jMaskProperties1 = nullptr;

public slots:
    void chkSignWithServerKey_Click();
    void cboServerKeySource_Click();
    void chkOverlayServerMark_Click();
    void cmdBrowse_Click();

protected:
    void changeEvent(QEvent* event) override;

private:
    void writeValuesToUI();
    void readValuesFromUI();
    void applySigningRule();
    void applyWatermarkRule();
    void showServerMark(const modPictureFile::Picture& picture);
    int32_t selectedKeySource() const;
    QString installationKey();

    SecurityPolicyPtr m_policy;
    std::shared_ptr<clsEventQueue> m_events;
    modPictureFile::Picture m_shownMark;
    // The automatic key of the policy as filled; kept so that reading the
    // control back never changes a key documents were already signed with.
    QString m_heldAutomaticKey;
};
