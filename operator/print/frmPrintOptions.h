#pragma once
// The Print Options dialog's copies page: copies, the start cell (typed or
// picked on a picture of the sheet), the printing order and whether the
// start cell moves on after a print. Nothing reaches the document before
// OK.
#include <QDialog>
#include <memory>

class QCheckBox;
class QComboBox;
class QSpinBox;
class clsDocument;
class jPageCellSelector;

class frmPrintOptions : public QDialog {
    Q_OBJECT
public:
    explicit frmPrintOptions(QWidget* parent = nullptr);
    void setDocument(const std::shared_ptr<clsDocument>& document);
    bool getExitStatus() const { return m_exitStatus; }
    jPageCellSelector* cellSelector() const { return jPageCellSelector1; }

public slots:
    void cmdOK_Click();
    void cmdHelp_Click();

private:
    void cellsChosen(int32_t startCell, int32_t endCell);

    QSpinBox* jSpinText_Copies = nullptr;
    QSpinBox* jSpinText_StartPrintingAt = nullptr;
    jPageCellSelector* jPageCellSelector1 = nullptr;
    QCheckBox* chkUpdateStart = nullptr;
    QComboBox* cboPrintingOrder = nullptr;
    std::shared_ptr<clsDocument> m_document;
    int32_t m_labelsPerPage = 1;
    bool m_exitStatus = false;
};
