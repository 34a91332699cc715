#pragma once
// The desk's Check In/Out page: the scan screen with its card-ID box, the
// cardholder presented, the Comments box beside Check In, Check Out and
// Cancel, and the messages panel of the visit's alerts and notices. The
// window wires the commands to the check-in flow.
#include <QWidget>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class jHVMessenger;
class jHVScanScreen;

// The page's controls, as the desk window names them too.
struct DeskCheckInControls {
    jHVScanScreen* jHVScanScreen1 = nullptr;
    // The scan screen's card-ID box and its message.
    QLineEdit* txtScan = nullptr;
    QLabel* lblScanMessage = nullptr;
    QLabel* lblCardholder = nullptr;
    // The presented cardholder's picture, where the record holds one.
    QLabel* picCardholder = nullptr;
    QWidget* fraCheckInOutButtons = nullptr;
    QGroupBox* fraComments = nullptr;
    QLineEdit* txtComments = nullptr;
    QPushButton* cmdCheckIn = nullptr;
    QPushButton* cmdCheckOut = nullptr;
    QPushButton* cmdCancelCheckIn = nullptr;
    jHVMessenger* jHVMessenger1 = nullptr;
};

class jHVCheckInView : public QWidget, public DeskCheckInControls {
public:
    // The check-in commands are the window's: its Enter and Esc reach them.
    explicit jHVCheckInView(QWidget* window);
};
