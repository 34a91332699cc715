#pragma once
// "Capture Image": choose a scanner or camera and take a picture from it.
// The capture runs without freezing the window and can be cancelled; a
// capture that gives no readable picture is a failure, and only a device
// that delivered one is remembered as the workstation's choice. The window
// shows at once: while the device list is being read its device box says
// so, and the device chosen meanwhile is selected when the list comes in.
#include <QDialog>
#include <QImage>

#include <atomic>

class QComboBox;
class clsCaptureDeviceChoice;
class QLabel;
class QPushButton;

class frmCaptureImage : public QDialog {
    Q_OBJECT
public:
    explicit frmCaptureImage(QWidget* parent = nullptr);
    // True when the list holds the device and it is now selected. While
    // the list is being read: false, and the device is selected when the
    // list comes in, if it holds it.
    bool setAcquisitionDevice(const QString& device);
    // Takes a picture from the selected device without showing the dialog.
    bool directAcquisition();
    // For a window shown while the list is being read: once the list is in
    // and holds the device, the picture is taken from it and the window
    // closes; otherwise the window stays for the user's choice.
    void acquireWhenListed(const QString& device);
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
    void deviceListChanged();
    void enableControls();
    bool acquireFromSelectedDevice();

    QImage m_image;
    // The device list, holding the saved device, then the one set or
    // picked last.
    clsCaptureDeviceChoice* m_devices = nullptr;
    // The device to take a picture from once the list is in.
    QString m_directDevice;
    bool m_capturing = false;
    std::atomic<bool> m_cancel{false};
};
