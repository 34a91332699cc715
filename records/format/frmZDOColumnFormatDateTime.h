#pragma once
// "DateTime Field Format": the frame's tabs, the maximum input length, and
// the Data Format tab choosing date and time, the date or the time, with a
// preview of today at 14:00:00 as the choice shows it.
#include "records/format/frmZDOColumnFormatTyped.h"

class jAutoUpdateDateTime;

class frmZDOColumnFormatDateTime : public frmZDOColumnFormatTyped {
    Q_OBJECT
public:
    explicit frmZDOColumnFormatDateTime(QWidget* parent = nullptr);
    QLabel* lblFormat = nullptr;
    QComboBox* cboDateTimeOption = nullptr;
    jAutoUpdateDateTime* jAUDateTime = nullptr;

protected:
    void writeTypeToUI() override;
    void readTypeFromUI() override;

private:
    void enableFormatControls(bool enabled);
    void refreshPreview();
};
