#pragma once
// The desk's Check In/Out page: the scan screen with its card-ID box; once
// a card is found, in its place, the cardholder's record, and below it the
// Comments box over Check In, Check Out and Cancel beside the messages panel
// of the visit's alerts and notices. The window wires the commands to the
// check-in flow.
#include <QWidget>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class jDBEditor;
class jHVMessenger;
class jHVScanScreen;

// The page's controls, as the desk window names them too.
struct DeskCheckInControls {
    jHVScanScreen* jHVScanScreen1 = nullptr;
    // The scan screen's card-ID box and its message.
    QLineEdit* txtScan = nullptr;
    QLabel* lblScanMessage = nullptr;
    // The cardholder presented: the found record in the record editor,
    // only to be looked at, in the scan screen's place; the editor is made
    // at the first card found.
    QWidget* fraCheckInRecord = nullptr;
    jDBEditor* edtCheckIn = nullptr;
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

protected:
    void showEvent(QShowEvent* event) override;

private:
    // The band below the record made as tall as the commands and a message
    // take in the captions and fonts the page has now.
    void fitLowerBand();
    // The band of the commands and the message area, below the record.
    QWidget* fraCheckInLower = nullptr;
};
