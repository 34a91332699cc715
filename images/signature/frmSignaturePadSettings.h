#pragma once
// "Signature Pad Settings": picture quality and size, line thickness and
// colours, and the button style, as the workstation keeps them for its
// pad. Which options show depends on the pad's kind.
#include <QDialog>

class QComboBox;
class QLabel;
class QPushButton;
class jColorLabel;
class jHyperLabel;

class frmSignaturePadSettings : public QDialog {
    Q_OBJECT
public:
    explicit frmSignaturePadSettings(QWidget* parent = nullptr);
    void setDeviceName(const QString& device) { m_device = device; }
    void initializeUI();
    bool getExitStatus() const { return m_exitStatus; }

    QComboBox* cboImageQuality = nullptr;
    QComboBox* cboImageSize = nullptr;
    QLabel* lblButtonStyle = nullptr;
    QComboBox* cboButtonStyle = nullptr;
    QComboBox* cboLineThickness = nullptr;
    jColorLabel* jForeColor = nullptr;
    jColorLabel* jBackColor = nullptr;
    jHyperLabel* jHyperLabel_Reset = nullptr;
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdCancel = nullptr;
    QPushButton* cmdHelp = nullptr;

public slots:
    void cmdOK_Click();
    void jHyperLabel_Reset_Click();

    // Selects a stored position; a position the list does not have is
    // shown as no choice and kept as stored unless the user picks one.
    static void selectPosition(QComboBox* box, int32_t position);
    static int32_t chosenPosition(const QComboBox* box, int32_t stored);

private:

    QString m_device;
    bool m_exitStatus = false;
};

namespace modDialogs {

// Signature Pad Settings of the named pad, which stores the settings
// itself: true after OK; false on Cancel or a (silent) failure.
bool showSignaturePadSettingsDialog(const QString& deviceName, QWidget* owner);

} // namespace modDialogs
