#pragma once
// "Capture Image": choose a scanner or camera and take a picture from it.
// The capture runs without freezing the window and can be cancelled; a
// capture that gives no readable picture is a failure, and only a device
// that delivered one is remembered as the workstation's choice.
#include <QDialog>
#include <QImage>

#include <atomic>

class QComboBox;
class QLabel;
class QPushButton;

class frmCaptureImage : public QDialog {
    Q_OBJECT
public:
    explicit frmCaptureImage(QWidget* parent = nullptr);
    // True when the list holds the device and it is now selected.
    bool setAcquisitionDevice(const QString& device);
    // Takes a picture from the selected device without showing the dialog.
    bool directAcquisition();
    QImage getAcquiredImage() const { return m_image; }

    QComboBox* cboDeviceList = nullptr;
    QLabel* lblInstructions = nullptr;
    QPushButton* cmdCapture = nullptr;
    QPushButton* cmdRefresh = nullptr;
    QPushButton* cmdCancel = nullptr;
    QPushButton* cmdHelp = nullptr;

public slots:
    void cmdCapture_Click();
    void cmdCancel_Click();
    void cmdRefresh_Click();

protected:
    // Escape while a capture runs stops the capture, not the dialog.
    void reject() override;

private:
    void fillDeviceList();
    bool acquireFromSelectedDevice();

    QImage m_image;
    bool m_capturing = false;
    std::atomic<bool> m_cancel{false};
};
