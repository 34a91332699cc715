#pragma once
// "Numeric Field Format": the frame's tabs, the maximum input length, and
// the Data Format tab choosing a number or currency format (decimal
// places, currency symbol, leading zero, parentheses, grouping) or a custom
// format, with a preview of -1234.56. A column the database numbers itself
// has no Data Format and no Auto Update tab to reach.
#include "records/format/frmZDOColumnFormatTyped.h"

class QRadioButton;
class jAutoUpdateNumeric;

class frmZDOColumnFormatNumeric : public frmZDOColumnFormatTyped {
    Q_OBJECT
public:
    explicit frmZDOColumnFormatNumeric(QWidget* parent = nullptr);
    QRadioButton* optNumericCurrencyFormat = nullptr;
    QLabel* lblNumDecimalPlaces = nullptr;
    QComboBox* cboDecimalPlaces = nullptr;
    QCheckBox* chkIncludeCurrencySymbol = nullptr;
    QCheckBox* chkIncludeLeadingZero = nullptr;
    QCheckBox* chkUseParenthesis = nullptr;
    QCheckBox* chkGroupDigits = nullptr;
    QRadioButton* optCustomFormat = nullptr;
    QLineEdit* txtCustomFormat = nullptr;
    jAutoUpdateNumeric* jAUNumeric = nullptr;

protected:
    void writeTypeToUI() override;
    void readTypeFromUI() override;

private:
    void enableFormatControls(bool enabled);
    void enableFormatOptionControls(bool numberFormat);
    void refreshPreview();
    void lockedRefresh();
};
