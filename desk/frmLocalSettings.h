#pragma once
// Local Settings: what this workstation does: its location, whether it
// records check-outs, what a scanned card does on its own, and the
// check-out of everybody still in at a set time of day, and which days of
// the week are its weekend. Save writes the location to the settings store
// and the options to the workstation's preferences.
#include <QDialog>

class QCheckBox;
class QComboBox;
class QPushButton;
class QSpinBox;
class QTimeEdit;
class jWeekdaySettings;

class frmLocalSettings : public QDialog {
    Q_OBJECT
public:
    explicit frmLocalSettings(QWidget* parent = nullptr);

    QComboBox* cboLocation = nullptr;
    QCheckBox* chkEnableCheckOut = nullptr;
    QCheckBox* chkAutoCheckOut = nullptr;
    QTimeEdit* txtAutoCheckOutTime = nullptr;
    QComboBox* cboTimeoutAction = nullptr;
    QSpinBox* txtAutoCheckInOutDelay = nullptr;
    jWeekdaySettings* jWeekdaySettings1 = nullptr;
    QPushButton* cmdSave = nullptr;
    QPushButton* cmdCancel = nullptr;

public slots:
    void cmdSave_Click();
};
