#pragma once
// The "Print Report" dialog of the logs: the printer the report goes to
// (changed through Setup), the layout (rules, font size, copies, caption
// row, first column on every page) kept in the user's printer options, and
// Print, which prints the rows as a table report and logs a "Print Report"
// entry with its outcome.
#include "data/session/modZDOExport.h"
#include "windows/report/clsReportPrint.h"

#include <QDialog>
#include <memory>

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QSpinBox;
class clsPrinterSettings;
class jFontSize;

namespace ado {
class Recordset;
}

class frmReportPrint : public QDialog {
    Q_OBJECT
public:
    explicit frmReportPrint(QWidget* parent = nullptr);
    ~frmReportPrint() override;

    void initializeDialog(ado::Recordset* records, const QList<modZDOExport::Column>& columns, int32_t locationID,
                          int32_t cardSourceID);
    // Rows read a page at a time (borrowed), cells in the order of columns.
    void initializeDialog(infReportRows* rows, const QList<modZDOExport::Column>& columns, int32_t locationID,
                          int32_t cardSourceID);
    std::shared_ptr<clsPrinterSettings> printerSettings() const { return m_settings; }
    // Whether Print printed the report.
    bool isPrinted() const { return m_printed; }

    QLabel* lblPrinter = nullptr;
    QPushButton* cmdPrintSetup = nullptr;
    QComboBox* cboLineOptions = nullptr;
    jFontSize* jFontSize1 = nullptr;
    QSpinBox* jSpinNumCopies = nullptr;
    QCheckBox* chkPrintColumnCaptions = nullptr;
    QCheckBox* chkPrintFirstColumn = nullptr;
    QPushButton* cmdPrint = nullptr;
    QPushButton* cmdCancel = nullptr;
    QPushButton* cmdHelp = nullptr;

public slots:
    void cmdPrint_Click();
    void cmdPrintSetup_Click();

private:
    void writeValuesToPrinterUI();
    void writeOptionsToUI();
    void saveOptionsFromUI();
    clsReportPrint::Options optionsFromUI() const;
    bool printWithProgress(clsReportPrint& report);

    std::shared_ptr<clsPrinterSettings> m_settings;
    ado::Recordset* m_records = nullptr;
    infReportRows* m_rows = nullptr;
    QList<modZDOExport::Column> m_columns;
    int32_t m_locationID = 0;
    int32_t m_cardSourceID = 0;
    bool m_printed = false;
};
