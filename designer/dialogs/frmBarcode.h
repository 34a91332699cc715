#pragma once
// A barcode's properties: its data, its symbology, position and size. The
// data is trial-encoded on Ok and Apply, so data the symbology cannot carry
// is refused with the encoder's message here rather than at print time.
#include "designer/dialogs/frmPropertyDialog.h"

class QComboBox;
class QLineEdit;
class jDimensions;

class frmBarcode : public frmPropertyDialog {
    Q_OBJECT
public:
    explicit frmBarcode(QWidget* owner = nullptr);

    QLineEdit* txtData = nullptr;
    QComboBox* cboSymbology = nullptr;
    jDimensions* jDimensions1 = nullptr;

protected:
    void writeValuesToUI(const clsObject& object) override;
    void readValuesFromUI(clsObject& object) override;
    bool valuesAreValid() override;
};
