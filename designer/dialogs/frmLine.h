/*
 * A two-tab dialog on top of frmPropertyDialog, which decides when the protected overrides run:
 * once to fill the controls, and again for each hand-back.
 */
#pragma once
// The line's properties: its outline and its two end points.
#include "designer/dialogs/frmPropertyDialog.h"

class jDrawProperties;
class jMeasuringUnit;
class jTextbox;

class frmLine : public frmPropertyDialog {
    Q_OBJECT
public:
    explicit frmLine(QWidget* owner = nullptr);

    jDrawProperties* jDrawProperties1 = nullptr;
    jTextbox* jX1Box = nullptr;
    jTextbox* jY1Box = nullptr;
    jTextbox* jX2Box = nullptr;
    jTextbox* jY2Box = nullptr;
    jMeasuringUnit* jMeasuringUnit1 = nullptr;

protected:
    void writeValuesToUI(const clsObject& object) override;
    void readValuesFromUI(clsObject& object) override;
    void savePanelPreferences() override;

private:
    // Changes the display of all four boxes together, leaving their values alone.
    void setEndPointDisplayUnit(int32_t unit);
};
