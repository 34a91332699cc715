#pragma once
// The Logs window: a person-log viewer in a window of its own, with Help
// and Close. Opening a row reports the cardholder (viewRecord).
#include <QDialog>
#include <QPushButton>

class jLogView;

class frmAdminLogView : public QDialog {
    Q_OBJECT
public:
    explicit frmAdminLogView(QWidget* parent = nullptr);
    void initializeLogView(int32_t cardSourceID, int32_t locationID);

    jLogView* jLogView1 = nullptr;
    QPushButton* cmdHelp = nullptr;
    QPushButton* cmdClose = nullptr;
    QPushButton* cmdSecurityLog = nullptr;

signals:
    void viewRecord(int32_t cardSourceID, const QString& cardHolderID);
};
