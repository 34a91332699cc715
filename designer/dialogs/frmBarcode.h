#pragma once
// A barcode's properties: its data with a preview of the symbol, its
// symbology, the readable text, the bars (width, ratio, reduction, angle,
// alignment in the box), the colours and position and size. The data is
// trial-encoded on Ok and Apply, so data the symbology cannot carry is
// refused with the encoder's message here rather than at print time.
// Stored values outside a list's entries are shown and kept.
#include "designer/dialogs/frmPropertyDialog.h"

#include <QImage>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class jAngleBox;
class jCompositeText;
class jBarcodeColors;
class jDimensions;
class jFontName;
class jFontSize;
class jTextbox;

class frmBarcode : public frmPropertyDialog {
    Q_OBJECT
public:
    explicit frmBarcode(QWidget* owner = nullptr);

    // The symbol the shown values give, drawn at the given resolution on
    // white with a quiet margin; a null picture when it cannot be drawn.
    QImage previewImage(double dpi);

    // The data: text with the tags of variable fields (a database column,
    // a serial number...) put in through its Insert menu.
    jCompositeText* jCompositeText1 = nullptr;
    QLabel* picPreview = nullptr;
    QComboBox* cboSymbology = nullptr;
    QCheckBox* chkShowText = nullptr;
    QCheckBox* chkShowCheckdigit = nullptr;
    QCheckBox* chkShowStopBit = nullptr;
    jFontName* jFontName1 = nullptr;
    jFontSize* jFontSize1 = nullptr;
    QComboBox* ImageComboStyle = nullptr;
    QComboBox* cboPlacement = nullptr;
    QComboBox* cboAlignment = nullptr;
    QCheckBox* chkApplyTextFormat = nullptr;
    QLineEdit* txtTextFormat = nullptr;
    jTextbox* jtfBarHeight = nullptr;
    QComboBox* cboBarWidthOption = nullptr;
    jTextbox* jtfBarWidth = nullptr;
    QComboBox* cboBarRatio = nullptr;
    jTextbox* jtbBarReduction = nullptr;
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
    QWidget* makeTextPage();
    QWidget* makeBarPage();
    void refreshEnabling();
    void refreshPreview();
    // The bar height is the object's height less the readable text's
    // (when shown) and a gap of 10 mils; the two are kept in step.
    int32_t readableTextAllowance() const;
    void updateBarHeightFromDimensions();
    void updateDimensionsFromBarHeight();

    bool m_fontEdited = false;
    bool m_writing = false;
    bool m_syncing = false;
};
