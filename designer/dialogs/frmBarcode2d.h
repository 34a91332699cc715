#pragma once
// A 2D barcode's properties: its data (text with variable fields and
// special characters), PDF417 or Data Matrix with their options, module
// size, columns, quiet zone, angle and alignment, colours and position.
// Ok and Apply encode the data first: blank data and data the encoder
// refuses (beyond capacity, for example) are refused with its message.
// Stored values outside a list's entries are shown as extra entries and
// kept unless the user picks another.
#include "designer/dialogs/frmPropertyDialog.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QRadioButton;
class QStackedWidget;
class clsBarcode2d;
class jAngleBox;
class jBarcodeColors;
class jCompositeText;
class jDimensions;
class jTextbox;

class frmBarcode2d : public frmPropertyDialog {
    Q_OBJECT
public:
    explicit frmBarcode2d(QWidget* owner = nullptr);

    jCompositeText* jCompositeText1 = nullptr;
    QComboBox* lstSymbology = nullptr;
    QStackedWidget* fraSymbologyOptions = nullptr;
    QStackedWidget* fraSymbologyDescription = nullptr;
    QComboBox* cboEccLevel = nullptr;
    QCheckBox* chkTruncated = nullptr;
    QComboBox* cboPrefix = nullptr;
    QRadioButton* optAutoModuleSize = nullptr;
    QRadioButton* optFixedModuleSize = nullptr;
    jTextbox* jtfModuleWidth = nullptr;
    QComboBox* cboRowHeight = nullptr;
    QComboBox* cboDataCols = nullptr;
    QComboBox* cboQuietZone = nullptr;
    jAngleBox* jAngleBox1 = nullptr;
    QComboBox* cboHAlignStraight = nullptr;
    QComboBox* cboVAlignStraight = nullptr;
    jBarcodeColors* fraColor = nullptr;
    jDimensions* jDimensions1 = nullptr;

protected:
    void writeValuesToUI(const clsObject& object) override;
    void readValuesFromUI(clsObject& object) override;
    bool valuesAreValid() override;

private:
    clsBarcode2d* working();
    int32_t selectedCodeType() const;
    void showCodeType(int32_t codeType);
    void writeSymbologyOptions(const clsBarcode2d& barcode);
    void writeBarcodeProperties(const clsBarcode2d& barcode);
    void codeTypeChosen();
    void refreshUI();

    int32_t m_lastCodeType = 0;
};
