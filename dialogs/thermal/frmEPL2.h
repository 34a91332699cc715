#pragma once
// The settings of an EPL2 label printer: media, performance and label
// options of one clsEPL2. The caller shows the object with setObject, runs
// the dialog modally and, when getExitStatus is true, has getObject write
// the edited values into the object; Cancel or closing changes nothing.
#include "print/thermal/clsEPL2.h"

#include <QDialog>
#include <memory>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class clsEventQueue;
class jLengthBox;

class frmEPL2 : public QDialog {
    Q_OBJECT
public:
    explicit frmEPL2(QWidget* parent = nullptr);
    ~frmEPL2() override;

    bool getExitStatus() const { return m_exitStatus; }
    // Writes the dialog's values into the object; nothing for none.
    void getObject(const std::shared_ptr<clsEPL2>& settings) const;
    // Shows the object's values; an empty reference gets a new object.
    void setObject(std::shared_ptr<clsEPL2>& settings);

    QComboBox* cboPageModes = nullptr;
    QComboBox* cboPrintModes = nullptr;
    QComboBox* cboPrintSpeed = nullptr;
    QComboBox* cboPrintDarkness = nullptr;
    jLengthBox* jtfGapHeight = nullptr;
    jLengthBox* jtfGapOffset = nullptr;
    jLengthBox* jtfMarkHeight = nullptr;
    jLengthBox* jtfMarkOffset = nullptr;
    jLengthBox* jtfExtraFeed = nullptr;
    QComboBox* cboPrintOrientations = nullptr;
    QComboBox* cboTopOfFormBackup = nullptr;
    QComboBox* cboTapToPrint = nullptr;
    QComboBox* cboCutterOptions = nullptr;
    QLineEdit* jftCutterInterval = nullptr;
    jLengthBox* jtfCutPosition = nullptr;
    QLabel* lblGapHeight = nullptr;
    QLabel* lblGapOffset = nullptr;
    QLabel* lblMarkHeight = nullptr;
    QLabel* lblMarkOffset = nullptr;
    QLabel* lblExtraFeed = nullptr;
    QLabel* lblCutterInterval = nullptr;
    QLabel* lblCutPosition = nullptr;
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdCancel = nullptr;
    QPushButton* cmdHelp = nullptr;

public slots:
    void cmdOK_Click();
    void cmdCancel_Click();
    void cmdHelp_Click();
    void cboPageModes_Click();
    void cboCutterOptions_Click();

private:
    void writeValuesToUI(const clsEPL2& settings);
    void readValuesFromUI(clsEPL2& settings) const;
    void applyPageModeRule();
    void applyCutterRule();

    bool m_exitStatus = false;
    std::shared_ptr<clsEventQueue> m_events;
};
