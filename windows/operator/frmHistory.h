#pragma once
// The "History" window: the log entries of one history query, read-only,
// with Export, Print, Close and Help. The widths the user gives its columns
// are kept per caption in the user's history options and applied to every
// history list with the same captions. The rows show a page at a time
// under the record navigator, as the record selector shows them.
#include "data/session/modZDOExport.h"
#include "platform/ado/adoRecordset.h"
#include "visitor/logs/clsHistoryQuery.h"

#include <QDialog>
#include <cstdint>

class QPushButton;
class QTableWidget;
class jDBNavigator;

class frmHistory : public QDialog {
    Q_OBJECT
public:
    explicit frmHistory(QWidget* parent = nullptr);
    // Opens the query on the open company's log, with the item's own
    // columns first for an equipment history; without a company the list
    // stays empty.
    void initializeDialog(int32_t locationID, int32_t cardSourceID, const clsHistoryQuery& query);
    // The rows of the query (on every page).
    int32_t rowCount() const;
    // The page shown (0-based) and the number of pages.
    int32_t currentPage() const { return m_page; }
    int32_t pageCount() const;

    jDBNavigator* jDBNavigator1 = nullptr;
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
    void showPage(int32_t page);

    int32_t m_locationID = 0;
    int32_t m_cardSourceID = 0;
    ado::Recordset m_records;
    QList<modZDOExport::Column> m_columns;
    // Each row's texts, as shown; a page of them is in the list.
    QList<QStringList> m_rows;
    // Each row's values in the order of m_columns, actions and results in
    // the user's language: what Export writes and Print prints.
    QList<QVariantList> m_values;
    int32_t m_pageSize = 100;
    int32_t m_page = 0;
};
