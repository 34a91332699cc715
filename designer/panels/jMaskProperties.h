#pragma once
// Edits one background-removal record in place: "Remove Background", the
// colour choice (detected or fixed) and the tolerance. The host hands it the
// record with setMaskProperties and reads the controls back into that very
// record with getMaskProperties; the control raises no change events.
// Enabling or disabling the control applies its enabling rule.
#include "shell/preferences/clsMaskProperties.h"

#include <QList>
#include <QWidget>
#include <memory>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QSpinBox;
class clsEventQueue;
class jColorLabel;

class jMaskProperties : public QWidget {
    Q_OBJECT
public:
    explicit jMaskProperties(QWidget* parent = nullptr);
    ~jMaskProperties() override;

    // Edits this very record from now on (nullptr: none) and fills the controls.
    void setMaskProperties(const MaskPropertiesPtr& record);
    // Reads the controls into the held record and returns it.
    MaskPropertiesPtr getMaskProperties();
    QList<QWidget*> getControls() const;

    QGroupBox* fraMask = nullptr;
    QCheckBox* chkApplyMaskColor = nullptr;
    QComboBox* cboMaskColorOption = nullptr;
    QLabel* lblColor = nullptr;
    jColorLabel* jColorLabel_MaskColor = nullptr;
    QLabel* lblTolerance = nullptr;
    QSpinBox* jSpinText_Tolerance = nullptr;

public slots:
    void chkApplyMaskColor_Click();
    void cboMaskColorOption_Click();

protected:
    void changeEvent(QEvent* event) override;

private:
    void writeValuesToUI();
    void readValuesFromUI();
    void applyEnablingRule();

    MaskPropertiesPtr m_record;
    std::shared_ptr<clsEventQueue> m_events;
};
