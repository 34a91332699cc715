#pragma once
// "Data Lookup": the records of a cardholder group's lookup database (a
// staff or student directory) for the receptionist to pick one; OK fills
// the record being added or changed in the Records tab with the mapped
// columns of the picked record.
#include <QDialog>
#include <QList>
#include <QPair>
#include <QVariant>
#include <optional>

class QPushButton;
class QTableWidget;
class clsLookupSettings;
class infZDORecordset;

class frmLookupRecord : public QDialog {
    Q_OBJECT
public:
    explicit frmLookupRecord(QWidget* parent = nullptr);
    // Shows the records of the recordset (its first 1,000).
    void initializeDialog(infZDORecordset* records);
    // The chosen record's position (1-based); 0 when none.
    int32_t chosenRecord() const;

    QTableWidget* grdRecords = nullptr;
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdCancel = nullptr;
};

namespace modDataLookup {

// Opens the lookup database, lets the user pick a record and returns the
// group's values from it (column, value); nullopt when cancelled, when the
// lookup is off, or when the directory cannot be read (said in a box).
std::optional<QList<QPair<QString, QVariant>>> pickRecord(QWidget* parent, const clsLookupSettings& settings);

} // namespace modDataLookup
