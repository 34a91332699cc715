#pragma once
// The signature capture dialogs: the person signs on the pad (pen tablet,
// mouse or touch); Ok writes the signature as a picture file of the size
// and quality the pad settings choose. frmIntegriSign and frmTopaz differ
// in what Ok does without a signature and in which settings they use.
#include <QDialog>
#include <QString>

class QPushButton;
class jHyperLabel;
class jSignaturePad;
class clsOptionsSignaturePad;

class frmSignatureCapture : public QDialog {
    Q_OBJECT
public:
    void setFilePath(const QString& path) { m_path = path; }
    // True when a signature was written to the file and reads back.
    bool getExitStatus() const { return m_exitStatus; }
    // The picture size of an image-size option (0 small, 1 medium, 2
    // large); 0 x 0 for any other; and the quality of a quality option.
    static QSize imageSize(int32_t option);
    static int imageQuality(int32_t option);

    jSignaturePad* eSign = nullptr;
    jHyperLabel* jHyperLabel_Clear = nullptr;
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdCancel = nullptr;
    QPushButton* cmdSettings = nullptr;
    QPushButton* cmdHelp = nullptr;

public slots:
    void cmdOK_Click();
    void cmdSettings_Click();
    void jHyperLabel_Clear_Click();

protected:
    frmSignatureCapture(const char* objectName, const char* caption, QString settingsDevice, QWidget* parent);
    void showEvent(QShowEvent* event) override;
    // Applies the workstation's pad settings to the pad.
    virtual void applyPadSettings();
    // What Ok does without a signature.
    virtual void signatureMissing() {}
    const clsOptionsSignaturePad* options() const;

private:
    QString m_path;
    QString m_settingsDevice;
    bool m_exitStatus = false;
};

class frmIntegriSign : public frmSignatureCapture {
    Q_OBJECT
public:
    explicit frmIntegriSign(QWidget* parent = nullptr);
    // The window is titled by the pad's name.
    void setDevice(const QString& device);

protected:
    void applyPadSettings() override;
};

class frmTopaz : public frmSignatureCapture {
    Q_OBJECT
public:
    explicit frmTopaz(QWidget* parent = nullptr);

protected:
    void applyPadSettings() override;
    void signatureMissing() override;
};

namespace modDialogs {

// The signature of the named pad written to the picture file: the Topaz
// pad's own dialog for "Topaz Signature Pad", the IntegriSign dialog for
// any other pad. True after OK; false on Cancel or a (silent) failure.
bool captureSignature(const QString& deviceName, const QString& path, QWidget* owner);

} // namespace modDialogs
