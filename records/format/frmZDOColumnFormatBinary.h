#pragma once
// "Image Field Format": the frame's tabs (caption appearance only) and the
// Image Options tab: the capture device, whether to ask for it, what
// follows a capture (nothing, the image editor, or the column's image
// settings applied), and the picture shown when a record has none.
#include "records/format/frmZDOColumnFormat.h"

class QRadioButton;
class clsCaptureDeviceChoice;
class jAutoUpdateBinary;

class frmZDOColumnFormatBinary : public frmZDOColumnFormat {
    Q_OBJECT
public:
    explicit frmZDOColumnFormatBinary(QWidget* parent = nullptr);
    QComboBox* cboDeviceList = nullptr;
    QCheckBox* chkDisplayDeviceSelectionDialog = nullptr;
    QRadioButton* optDoNotEditOnCapture = nullptr;
    QRadioButton* optEditOnCapture = nullptr;
    QRadioButton* optAutoEdit = nullptr;
    QPushButton* cmdColumnImageFormat = nullptr;
    QCheckBox* chkDefaultImage = nullptr;
    QPushButton* cmdBrowse = nullptr;
    QLabel* imgDefaultImage = nullptr;
    jAutoUpdateBinary* jAUBinary = nullptr;

public slots:
    void cmdBrowse_Click();
    void cmdColumnImageFormat_Click();

protected:
    void writeTypeToUI() override;
    void readTypeFromUI() override;
    void updateAutoUpdateControls() override;

private:
    void storeActionAfterCapture();
    void showDefaultImage(const QImage& image);

    QImage m_defaultImage;
    clsCaptureDeviceChoice* m_devices = nullptr;
};
