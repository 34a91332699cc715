#pragma once
// The Print Options dialog: on its copies page the copies, the start cell
// (typed or picked on a picture of the sheet), the printing order and
// whether the start cell moves on after a print; on its setup page the
// document's printer settings. Nothing reaches the document before OK.
#include <QDialog>
#include <memory>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QRadioButton;
class QSpinBox;
class clsDocument;
class QTabWidget;
class jPageCellSelector;
class jPrinterSettings;

class frmPrintOptions : public QDialog {
    Q_OBJECT
public:
    explicit frmPrintOptions(QWidget* parent = nullptr);
    // Tabs: 0 both, 1 copies only, 2 print setup only; forReport gives the
    // printer setup the compact layout of a report's printer.
    void setDocument(const std::shared_ptr<clsDocument>& document, int32_t tabs = 0, bool forReport = false);
    bool getExitStatus() const { return m_exitStatus; }
    jPageCellSelector* cellSelector() const { return jPageCellSelector1; }

public slots:
    void cmdOK_Click();
    void cmdHelp_Click();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void cellsChosen(int32_t startCell, int32_t endCell);
    void selectStartCells();
    void enableQuantityControls(bool linked);

    QTabWidget* sstOptions = nullptr;
    jPrinterSettings* jPrinterSettings1 = nullptr;
    QSpinBox* jSpinText_Copies = nullptr;
    QLabel* lblNumerOfCopies = nullptr;
    QRadioButton* optFixedQuantity = nullptr;
    QRadioButton* optDBQuantity = nullptr;
    QComboBox* cboQuantityField = nullptr;
    QSpinBox* jSpinText_StartPrintingAt = nullptr;
    jPageCellSelector* jPageCellSelector1 = nullptr;
    QCheckBox* chkUpdateStart = nullptr;
    QComboBox* cboPrintingOrder = nullptr;
    QGroupBox* fraStartPosition = nullptr;
    QWidget* fraPrintingOrder = nullptr;
    std::shared_ptr<clsDocument> m_document;
    int32_t m_labelsPerPage = 1;
    int32_t m_tabs = 0;
    bool m_exitStatus = false;
};
