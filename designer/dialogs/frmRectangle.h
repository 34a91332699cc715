#pragma once
// The rectangle's properties: rounded corners, outline, fill, position and
// size.
#include "designer/dialogs/frmBoxShapeDialog.h"

class jSizes;

class frmRectangle : public frmBoxShapeDialog {
    Q_OBJECT
public:
    explicit frmRectangle(QWidget* owner = nullptr);

    jSizes* jSizes1_Roundness = nullptr;

protected:
    void writeValuesToUI(const clsObject& object) override;
    void readValuesFromUI(clsObject& object) override;
};
