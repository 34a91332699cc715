#pragma once
// The ellipse's properties: full ellipse, arc or pie with its angles and
// inside radius, then outline, fill, position and size.
#include "designer/dialogs/frmBoxShapeDialog.h"

class QLabel;
class QRadioButton;
class jArcSpan;
class jSpinText;

class frmEllipse : public frmBoxShapeDialog {
    Q_OBJECT
public:
    explicit frmEllipse(QWidget* owner = nullptr);

    QRadioButton* optEllipse = nullptr;
    QRadioButton* optArc = nullptr;
    QRadioButton* optPie = nullptr;
    jArcSpan* jArcSpan1 = nullptr;
    jSpinText* jSpinTextInnerRadius = nullptr;

protected:
    void writeValuesToUI(const clsObject& object) override;
    void readValuesFromUI(clsObject& object) override;

private:
    // Shows the angle and inside-radius controls the chosen kind uses.
    void refreshUI();

    QLabel* lblStartAngle = nullptr;
    QLabel* lblEndAngle = nullptr;
    QLabel* lblInsideRadius = nullptr;
    QLabel* lblInsideRadiusPercent = nullptr;
};
