#pragma once
// The "History" window: the log entries of one history query, read-only,
// with Export, Print, Close and Help. The widths the user gives its columns
// are kept per caption in the user's history options and applied to every
// history list with the same captions.
#include "data/session/modZDOExport.h"
#include "platform/ado/adoRecordset.h"

#include <QDialog>
#include <QVariantList>
#include <cstdint>

class QPushButton;
class QTableWidget;

class frmHistory : public QDialog {
    Q_OBJECT
public:
    // A query and the values bound to its placeholders, in order.
    struct Query {
        QString sql;
        QVariantList values;
    };
    // The entries of a cardholder of a group that added, changed, deleted or
    // printed its record or printed a report, newest first.
    static Query recordHistory(int32_t cardSourceID, const QString& cardHolderID);
    // Every entry of the cardholder: check-ins, check-outs, refusals and
    // the record's changes and prints, newest first.
    static Query personHistory(int32_t cardSourceID, const QString& cardHolderID);
    // Every move of one equipment item: who took or brought it back, its
    // due date and the person entry's date, action, place and operator,
    // newest first.
    static Query equipmentHistory(int32_t equipmentID);

    explicit frmHistory(QWidget* parent = nullptr);
    // Runs the query on the open company's log; without one the list stays
    // empty.
    void initializeDialog(int32_t locationID, int32_t cardSourceID, const Query& query);
    // The same for an equipment history, with its item's columns.
    void initializeEquipmentDialog(int32_t locationID, int32_t cardSourceID, const Query& query);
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
    void showQuery(int32_t locationID, int32_t cardSourceID, const Query& query, bool equipment);
    void applyColumnWidths();
    void saveColumnWidths();

    int32_t m_locationID = 0;
    int32_t m_cardSourceID = 0;
    ado::Recordset m_records;
    QList<modZDOExport::Column> m_columns;
};
