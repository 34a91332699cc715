#pragma once
// The "History" window: the log entries of one history query, read-only,
// with Export, Print, Close and Help. The widths the user gives its columns
// are kept per caption in the user's history options and applied to every
// history list with the same captions.
#include "data/session/modZDOExport.h"
#include "platform/ado/adoRecordset.h"
#include "visitor/logs/clsHistoryQuery.h"

#include <QDialog>
#include <cstdint>

class QPushButton;
class QTableWidget;

class frmHistory : public QDialog {
    Q_OBJECT
public:
    explicit frmHistory(QWidget* parent = nullptr);
    // Opens the query on the open company's log, with the item's own
    // columns first for an equipment history; without a company the list
    // stays empty.
    void initializeDialog(int32_t locationID, int32_t cardSourceID, const clsHistoryQuery& query);
    int32_t rowCount() const;

    QTableWidget* jrsLogs = nullptr;
    QPushButton* cmdSave = nullptr;
    QPushButton* cmdPrint = nullptr;
    QPushButton* cmdClose = nullptr;
    QPushButton* cmdHelp = nullptr;

public slots:
    void cmdSave_Click();
    void cmdPrint_Click();

protected:
    void done(int result) override;

private:
    void applyColumnWidths();
    void fitColumnsToEntries();
    void saveColumnWidths();

    int32_t m_locationID = 0;
    int32_t m_cardSourceID = 0;
    ado::Recordset m_records;
    QList<modZDOExport::Column> m_columns;
};
