#pragma once
// "Text Field Format": the frame's tabs for a text column, and the Data
// Format tab choosing how the column's entries are made (text with a case
// format, a number, a date and time, a value from a drop-down list, or the
// path of a captured picture) with each kind's format and default value.
// The Auto Update tab shows the rule editor of the chosen kind.
#include "records/format/frmZDOColumnFormatTyped.h"

#include <functional>

class QRadioButton;
class QStackedWidget;
class clsCaptureDeviceChoice;
class clsDBColumnFormatText;
class jAutoUpdateByEntryType;
class jHyperLabel;

class frmZDOColumnFormatText : public frmZDOColumnFormatTyped {
    Q_OBJECT
public:
    explicit frmZDOColumnFormatText(QWidget* parent = nullptr);
    // What the tab offers besides the column: the record view's drop-down
    // lists (their stored block) and the names of the table's columns for
    // picture names; set before setColumnAttributes.
    void setChoices(const QString& dropDownListsBlock, const QStringList& columnNames);
    // The lists as Setup left them; changed when Setup was closed with OK.
    QString dropDownListsBlock() const { return m_dropDownLists; }
    bool isDropDownListsChanged() const { return m_listsChanged; }

    // Data Type list position <-> stored entry type code.
    static int32_t entryTypeForPosition(int32_t position);
    static int32_t positionForEntryType(int32_t code);

    QLabel* lblDataEntryType = nullptr;
    QComboBox* cboDataEntryType = nullptr;
    QStackedWidget* fraDataEntryTypes = nullptr;
    // Text
    QLabel* lblTextFormat = nullptr;
    QComboBox* cboTextFormat = nullptr;
    QLabel* lblCustom = nullptr;
    QLineEdit* txtCustomFormat = nullptr;
    QLabel* lblPreviewTextData = nullptr;
    // Numeric
    QLineEdit* txtDefaultNumericValue = nullptr;
    QRadioButton* optNumericCurrencyFormat = nullptr;
    QComboBox* cboDecimalPlaces = nullptr;
    QCheckBox* chkIncludeCurrencySymbol = nullptr;
    QCheckBox* chkIncludeLeadingZero = nullptr;
    QCheckBox* chkUseParenthesis = nullptr;
    QCheckBox* chkGroupDigits = nullptr;
    QRadioButton* optCustomFormat = nullptr;
    QLineEdit* txtCustomNumericFormat = nullptr;
    QLabel* lblPreviewNumericData = nullptr;
    // Date and time
    QLineEdit* txtDefaultDateTimeValue = nullptr;
    QComboBox* cboDateTimeOption = nullptr;
    QLabel* lblPreviewDateTimeData = nullptr;
    // Drop-down list
    QComboBox* cboDropDownList = nullptr;
    QPushButton* cmdDropDownListSetup = nullptr;
    QComboBox* cboDropDownListPreview = nullptr;
    QComboBox* cboDropDownComboPreview = nullptr;
    // Image path
    QComboBox* cboDeviceList = nullptr;
    QCheckBox* chkDisplayDeviceSelectionDialog = nullptr;
    QCheckBox* chkDisplayImageEditor = nullptr;
    QCheckBox* chkAutonameImageFile = nullptr;
    QLineEdit* txtImagePath = nullptr;
    jHyperLabel* jHyperLabel_DF = nullptr;
    jHyperLabel* jHyperLabel_FP = nullptr;
    QComboBox* cboFileType = nullptr;
    jAutoUpdateByEntryType* jAUByType = nullptr;

public slots:
    void jHyperLabel_DF_Click();
    void jHyperLabel_FP_Click();

protected:
    void writeTypeToUI() override;
    void readTypeFromUI() override;
    void updateAutoUpdateControls() override;

private:
    QWidget* buildFormatTab();
    clsDBColumnFormatText* textFormat();
    void refreshFormatFrames();
    void refreshPreview();
    void refreshDropDownListChoice();
    void refreshDropDownListPreview();
    void enableNumericCurrencyOptions(bool numberFormat);
    void enableImageFileNaming(bool enabled);
    void guarded(const std::function<void()>& action);

    void cmdDropDownListSetup_Click();

    QString m_dropDownLists;
    bool m_listsChanged = false;
    QStringList m_columnNames;
    QList<QWidget*> m_formatControls;
    QList<QWidget*> m_numericControls;
    clsCaptureDeviceChoice* m_devices = nullptr;
};
