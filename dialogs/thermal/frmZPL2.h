#pragma once
// The settings of a ZPL2 label printer: media, speeds, label options and
// calibration of one clsZPL2, with the calling protocol of the EPL2
// dialog. The label-top and tear-off adjustments shift either way: a
// negative adjustment is entered, shown and kept like a positive one.
#include "print/thermal/clsZPL2.h"

#include <QDialog>
#include <memory>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class clsEventQueue;
class jLengthBox;

class frmZPL2 : public QDialog {
    Q_OBJECT
public:
    // The adjustments' range in mils; the printer takes at most 120 dots
    // either way, which the command writer enforces.
    static constexpr double kAdjustmentLimitMils = 50000;

    explicit frmZPL2(QWidget* parent = nullptr);
    ~frmZPL2() override;

    bool getExitStatus() const { return m_exitStatus; }
    void getObject(const std::shared_ptr<clsZPL2>& settings) const;
    void setObject(std::shared_ptr<clsZPL2>& settings);

    QComboBox* cboPrintMode = nullptr;
    QComboBox* cboPageMode = nullptr;
    QComboBox* cboPrintSpeed = nullptr;
    QComboBox* cboSlewSpeed = nullptr;
    QComboBox* cboBackfeedSpeed = nullptr;
    QComboBox* cboPrintDarkness = nullptr;
    QComboBox* cboPrintOrientation = nullptr;
    QComboBox* cboFeedMode = nullptr;
    QComboBox* cboPauseMode = nullptr;
    QLineEdit* txtPauseInterval = nullptr;
    QComboBox* cboCutterMode = nullptr;
    QLineEdit* txtCutterInterval = nullptr;
    QCheckBox* chkPauseAfterCut = nullptr;
    QComboBox* cboBackfeedMode = nullptr;
    QLineEdit* txtBackfeedPercentage = nullptr;
    jLengthBox* jtfTopAdjustment = nullptr;
    jLengthBox* jtfTearOffAdjustment = nullptr;
    QComboBox* jMeasuringUnit1 = nullptr;
    QLabel* lblPause = nullptr;
    QLabel* lblInterval = nullptr;
    QLabel* lblCutter = nullptr;
    QLabel* lblPercentage = nullptr;
    QLabel* lblTearOffAdjustment = nullptr;
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdCancel = nullptr;
    QPushButton* cmdHelp = nullptr;

public slots:
    void cmdOK_Click();
    void cmdCancel_Click();
    void cmdHelp_Click();
    void applyEnablingRules();
    void jMeasuringUnit1_MeasuringUnitChanged();

private:
    void writeValuesToUI(const clsZPL2& settings);
    void readValuesFromUI(clsZPL2& settings) const;

    bool m_exitStatus = false;
    std::shared_ptr<clsEventQueue> m_events;
};
