#pragma once
// What the date/time and numeric field format dialogs share beyond the
// frame: the maximum input length on the General tab, and the Data Format
// tab's enable box, default value and replace-with-formatted-data flag with
// a preview of the format being chosen.
#include "records/format/frmZDOColumnFormat.h"

class QGridLayout;
class QGroupBox;
class jFilteredText;

class frmZDOColumnFormatTyped : public frmZDOColumnFormat {
    Q_OBJECT
public:
    jFilteredText* jMaxInputLength = nullptr;
    QGroupBox* fraFormat = nullptr;
    QCheckBox* chkEnableFormatting = nullptr;
    QLabel* lblDefaultValue = nullptr;
    QLineEdit* txtDefaultValue = nullptr;
    QCheckBox* chkSaveFormattedData = nullptr;
    QLabel* lblPreview = nullptr;
    QLabel* lblPreviewData = nullptr;

protected:
    frmZDOColumnFormatTyped(const Shape& shape, QWidget* parent);
    // The Data Format tab with its shared rows; a dialog adds its own rows
    // to formatRows() between the enable box and the default value.
    QWidget* buildFormatTab(const char* previewName, const QString& previewText);
    QGridLayout* formatRows() const { return m_formatRows; }
    void addGeneralRows(QFormLayout* rows) override;
    void writeGeneralExtras() override;
    void readGeneralExtras() override;
    // The shared rows of the tab, written and read around the dialog's own.
    void writeSharedFormat();
    void readSharedFormat();
    void setSharedFormatEnabled(bool enabled);

private:
    QGridLayout* m_formatRows = nullptr;
};
