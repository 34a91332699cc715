#pragma once
// The Print dialog of a design document. Every change (copies, start cell,
// quantity source and column) is written into the document at once and
// sets the modified flag; Print runs the job in the print progress window
// and the printed flag tells what that job came to. The per-record
// quantities are read when the dialog opens and when the quantity column
// changes, never for a change of copies or start cell.
#include <QDialog>
#include <cstdint>
#include <memory>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;
class clsDocument;
class clsPrintController;
class jHyperLabel;
class clsZDOSession;

class frmPrint : public QDialog {
    Q_OBJECT
public:
    explicit frmPrint(QWidget* parent = nullptr);

    // Fills the dialog from the document; a missing one becomes an empty
    // document handed back through the argument.
    void setDocument(std::shared_ptr<clsDocument>& document);

    // "Select..." for the records to print; off for a caller that chose them.
    void showRecordSelectionButton(bool visible);
    // The records a caller chose, counted as its own list places them
    // ("3,5" of its rows): a list the user sorted otherwise than the
    // design's query says where a record is in that list.
    void countSelectionAs(const QString& places, int32_t rows);
    bool isPrinted() const { return m_printed; }
    bool isPreviewed() const { return m_previewed; }
    bool isModified() const { return m_modified; }
    int32_t pageCount() const { return m_pages; }

public slots:
    void cmdPrint_Click();
    void cmdDBRecordSelection_Click();
    void jHyperLabel_AutoFix_Click();
    void cmdPreview_Click();
    void cmdNumberOfCopies_Click();
    void cmdPrintSetup_Click();
    void cmdCancel_Click();
    void cmdHelp_Click();
    void cboPrinter_Click();
    void chkAllPages_Click();
    void optDBQuantity_Click();
    void optFixedQuantity_Click();
    void jSpinText_Copies_Validate();
    void jSpinText_StartPrintingAt_Validate();
    void cboQuantityField_Validate();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void writeValuesToUI();
    void writeValuesToPrinterUI();
    void writeValuesToCopiesUI();
    void writeValuesToRecordsUI();
    void writeValuesToPageUI(int32_t startPage, int32_t endPage);
    void showPrintSide();
    void showPrintAsGraphicsWarning();
    void showRecordsFrame(bool visible);
    void refreshPageCount(bool recompute);
    void enableQuantity(bool linked);
    void fitHeight();
    void growToFit();
    bool isReadyToPrint();
    void commitTypedValues();
    // Print Options with the given tabs (1 copies, 2 setup); true on OK.
    bool showPrintOptions(int32_t tabs);
    // The PDF printer writes the file the user names for this job.
    bool choosePdfFile(QString& chosen);
    clsZDOSession* session() const;
    bool mayChooseRecords(clsZDOSession& s);

    QGroupBox* fraPrinter = nullptr;
    QComboBox* cboPrinter = nullptr;
    QLabel* txtPrinterType = nullptr;
    QLabel* txtPrinterPort = nullptr;
    QPushButton* cmdPrintSetup = nullptr;
    QGroupBox* fraQuantity = nullptr;
    QRadioButton* optFixedQuantity = nullptr;
    QLabel* lblNumberOfCopies = nullptr;
    QSpinBox* jSpinText_Copies = nullptr;
    QRadioButton* optDBQuantity = nullptr;
    QComboBox* cboQuantityField = nullptr;
    QWidget* fraStartPosition = nullptr;
    QLabel* lblStart = nullptr;
    QSpinBox* jSpinText_StartPrintingAt = nullptr;
    QPushButton* cmdNumberOfCopies = nullptr;
    QGroupBox* fraRecords = nullptr;
    QWidget* fraRecordRange = nullptr;
    QLineEdit* txtSelectedRecords = nullptr;
    QWidget* fraNoFieldsPresentNote = nullptr;
    QLabel* lblRecordsNote = nullptr;
    QPushButton* cmdDBRecordSelection = nullptr;
    QWidget* fraPrintAsGraphics = nullptr;
    QLabel* lblPrintAsGraphicsNote = nullptr;
    jHyperLabel* jHyperLabel_AutoFix = nullptr;
    QGroupBox* fraPages = nullptr;
    QCheckBox* chkAllPages = nullptr;
    QSpinBox* jSpinText_StartPage = nullptr;
    QSpinBox* jSpinText_EndPage = nullptr;
    QLabel* lblPages = nullptr;
    QLabel* lblPrintSideCaption = nullptr;
    QLabel* txtPrintSide = nullptr;
    QPushButton* cmdPreview = nullptr;
    QPushButton* cmdPrint = nullptr;
    QPushButton* cmdCancel = nullptr;
    QPushButton* cmdHelp = nullptr;

    std::shared_ptr<clsDocument> m_document;
    // The page count's plan over the document, made when the dialog is
    // filled: it reads copies, start cell and quantities as they are now,
    // and walks the document's objects only once.
    std::shared_ptr<clsPrintController> m_plan;
    bool m_linked = false;
    bool m_recordSelection = true;
    QString m_countedPlaces;
    int32_t m_countedRows = 0;
    bool m_locked = false;
    bool m_printed = false;
    bool m_previewed = false;
    bool m_modified = false;
    int32_t m_pages = 1;
};
