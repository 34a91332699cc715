#pragma once
// A barcode's properties: its data with a preview of the symbol and of its
// check digit, its symbology with the options only some symbologies have
// (check digit and its method, Code 128 code set, Australia Post format
// control code, ISBN format, UPC/EAN add-on with its text format), the
// readable text, the bars (width, ratio, reduction, angle,
// alignment in the box), the colours and position and size. The data is
// trial-encoded on Ok and Apply, so data the symbology cannot carry is
// refused with the encoder's message here rather than at print time.
// Stored values outside a list's entries are shown and kept (but for the
// bar ratio of a symbology that offers only some ratios or has its own).
#include "designer/dialogs/frmPropertyDialog.h"

#include <QImage>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class clsBarcode;
class jAngleBox;
class jCompositeText;
class jBarcodeColors;
class jDimensions;
class jFontName;
class jMeasuringUnit;
class jFontSize;
class jHyperlink;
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
    QLabel* lblCheckDigit = nullptr;
    QWidget* fraNoteOnUcc128Usage = nullptr;
    jHyperlink* jHyperlinkUcc128Usage = nullptr;
    // Opens UCC/EAN 128 Data on the selected element, or for a new one at
    // the text cursor; the element entered takes the selection's place.
    QPushButton* cmdUccAIData = nullptr;
    // The symbologies sorted by name, each entry's data its code.
    QListWidget* lstSymbology = nullptr;
    QLabel* lblSymbologyInfo = nullptr;
    QCheckBox* chkIncludeCheckDigit = nullptr;
    jHyperlink* jHyperlinkIncludeCheckDigit = nullptr;
    QLabel* lblCheckDigitMethod = nullptr;
    QComboBox* cboCheckDigitMethods = nullptr;
    QLabel* lblCode128CodeSet = nullptr;
    QComboBox* cboCode128CodeSet = nullptr;
    QLabel* lblAustraliaPostFormat = nullptr;
    QComboBox* cboAustraliaPostFormats = nullptr;
    QLabel* lblIsbnFormat = nullptr;
    QComboBox* cboIsbnFormat = nullptr;
    QLabel* lblExtensionType = nullptr;
    QComboBox* cboEan13Ext = nullptr;
    QCheckBox* chkApplyExtensionFormat = nullptr;
    QLineEdit* txtExtensionFormat = nullptr;
    QLabel* lblExtensionFormatDescription = nullptr;
    QCheckBox* chkShowText = nullptr;
    QCheckBox* chkShowCheckdigit = nullptr;
    jHyperlink* jHyperlinkShowCheckDigit = nullptr;
    QCheckBox* chkShowStopBit = nullptr;
    jHyperlink* jHyperlinkShowStopBit = nullptr;
    jFontName* jFontName1 = nullptr;
    jFontSize* jFontSize1 = nullptr;
    QComboBox* ImageComboStyle = nullptr;
    QComboBox* cboPlacement = nullptr;
    QComboBox* cboAlignment = nullptr;
    QCheckBox* chkApplyTextFormat = nullptr;
    QLineEdit* txtTextFormat = nullptr;
    QLabel* lblBarHeight = nullptr;
    jTextbox* jtfBarHeight = nullptr;
    QLabel* lblBarWidth = nullptr;
    QComboBox* cboBarWidthOption = nullptr;
    jTextbox* jtfBarWidth = nullptr;
    // Entries "2.0 : 1" ... "3.0 : 1" for the symbology, each entry's data
    // the ratio in tenths.
    QLabel* lblBarRatio = nullptr;
    QComboBox* cboBarRatio = nullptr;
    jMeasuringUnit* jMeasuringUnitForBar = nullptr;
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
    // Ok and Apply keep the choices as the user's defaults for new barcodes.
    void savePanelPreferences() override;

public:
    // Apply follows this and the data box's database error; Ok only the
    // latter.
    void disableApply(bool disabled) override;

private:
    QWidget* makeDataPage();
    QWidget* makeTypePage();
    QWidget* makeTextPage();
    QWidget* makeBarPage();
    clsBarcode* workingBarcode();
    // The symbology tab: what a change of symbology resets and refreshes,
    // and how each option is shown and read back.
    void lstSymbology_Click();
    int32_t selectedSymbology() const;
    void showSymbologyNote(int32_t code);
    // Gives the note label room for the longest note at the given width.
    void reserveNoteRoom(int width);
    void showUcc128Note(const clsBarcode& barcode);
    void cmdUccAIData_Click();
    void setSpecialCharacterTagsAllowed(const clsBarcode& barcode);
    void setInputCharacterSet(const clsBarcode& barcode);
    void refreshSymbologyOptionsUI(const clsBarcode& barcode);
    void refreshExtensionUI(const clsBarcode& barcode);
    void enableExtensionFormat(bool enabled);
    void enableExtensionFormatText(bool enabled);
    int32_t getExtensionFromUI(const clsBarcode& barcode) const;
    void refreshCode128CodeSetUI(const clsBarcode& barcode);
    void readCode128CodeSet(clsBarcode& barcode) const;
    void refreshAustraliaPostFormatUI(const clsBarcode& barcode);
    void readAustraliaPostFormat(clsBarcode& barcode) const;
    void refreshIsbnFormatUI(const clsBarcode& barcode);
    void readIsbnFormat(clsBarcode& barcode) const;
    void fillCheckDigitMethodList(int32_t code);
    void refreshCheckDigitMethodUI(const clsBarcode& barcode);
    void readCheckDigitMethod(clsBarcode& barcode) const;
    void enableCheckDigitMethod();
    void writeIncludeCheckDigitToUI(const clsBarcode& barcode, bool defaults);
    void enableIncludeCheckDigit(const clsBarcode& barcode);
    // The readable-text tab from the barcode's own values or, after a
    // change of symbology, from the symbology's defaults.
    void refreshReadableTextUI(const clsBarcode& barcode, bool defaults);
    // The bar tab for the symbology: the ratios it offers and the one
    // shown, and the width option ("Fixed" where its bars have their own).
    void writeBarsToUI(const clsBarcode& barcode);
    void fillBarRatioList(int32_t code);
    void refreshBarRatioUI(const clsBarcode& barcode);
    double getBarRatioFromUI() const;
    void refreshBarWidthUI(const clsBarcode& barcode);
    void updateCheckDigitLabel();
    void refreshEnabling();
    void refreshPreview();
    // The symbol drawn as previewImage draws it: at dpi, or where box is
    // not empty, at the resolution that fits it into box times *factor
    // (a whole number, so that at least leastDpi is drawn).
    QImage drawPreview(double dpi, const QSize& box = {}, double leastDpi = 0, int* factor = nullptr);
    // The bar height is the object's height less the readable text's
    // (when shown) and a gap of 10 mils; the two are kept in step.
    int32_t readableTextAllowance() const;
    void updateBarHeightFromDimensions();
    void updateDimensionsFromBarHeight();

    bool m_fontEdited = false;
    // The data box reported a database error: Ok and Apply stay disabled.
    bool m_dbError = false;
    bool m_applyDisabled = false;
    void refreshUIForDBError();
    bool m_writing = false;
    bool m_syncing = false;
    // The code the symbology list last showed: picking it again does nothing.
    int32_t m_lastSymbology = 0;
    // The user picked a bar ratio in this showing.
    bool m_ratioChosen = false;
};
