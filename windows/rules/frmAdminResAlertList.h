#pragma once
// The alert list of one cardholder ("Alerts List For Card Holder") or of a
// whole group ("Group Alert List") on its own, with Close and Help.
// Closing the window from its title bar closes it like Close.
#include <QDialog>
#include <cstdint>

class QPushButton;
class jAdminResAlertList;

class frmAdminResAlertList : public QDialog {
    Q_OBJECT
public:
    explicit frmAdminResAlertList(QWidget* parent = nullptr);

    void initializeDialog(int32_t selectedAlertID, int32_t alertStyle, int32_t cardSourceID, const QString& cardHolderID);
    bool areAlertsChanged() const;

    jAdminResAlertList* jAdminResAlertList1 = nullptr;
    QPushButton* cmdClose = nullptr;
    QPushButton* cmdHelp = nullptr;
};
