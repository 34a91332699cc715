#pragma once
// The desk's Records page: the record editor of the selected cardholder
// group, with Lookup and the ID-document scan that fill a record being
// entered, the cardholder's History, Alerts and Access buttons beside the
// record, Check In and Check Out of the record browsed (where the desk
// allows them), and the messages panel of the record actions' alerts. The
// window wires the commands and gives the editor its records.
#include <QWidget>

class QPushButton;
class jDBEditor;
class jHVMessenger;
class jIDScanPanel;

// The page's controls, as the desk window names them too.
struct DeskRecordsControls {
    // Fills the record being added or changed from the group's lookup
    // database (enabled while the group has its data lookup on).
    QPushButton* cmdLookup = nullptr;
    jDBEditor* edtRecords = nullptr;
    // Scan ID and the scanner configuration of the group.
    jIDScanPanel* jIDScanPanel1 = nullptr;
    // The cardholder's buttons beside the record: History, Alerts, Access,
    // left to right with no gap for a hidden one.
    QWidget* fraCardHolderButtons = nullptr;
    QPushButton* cmdPersonHistory = nullptr;
    QPushButton* cmdPersonalAlerts = nullptr;
    QPushButton* cmdAccessRules = nullptr;
    // Check In and Check Out beside the record browsed (Local Settings:
    // check in / out from the Records screen).
    QWidget* fraRecordsCheckInOut = nullptr;
    QPushButton* cmdRecordsCheckIn = nullptr;
    QPushButton* cmdRecordsCheckOut = nullptr;
    // The Records tab's alerts on adding, changing, deleting and printing.
    jHVMessenger* jHVMessengerRecords = nullptr;
};

class jHVRecordsView : public QWidget, public DeskRecordsControls {
public:
    jHVRecordsView();
};
