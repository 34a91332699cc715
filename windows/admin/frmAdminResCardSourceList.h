#pragma once
// "Manage Cardholder Groups": the cardholder group list on its own, opened
// from the cardholder group selector's "..." button. Close, Esc and the
// close box end it; the caller then learns whether anything changed.
#include <QDialog>
#include <cstdint>

class QPushButton;
class jAdminResCardSourceList;

class frmAdminResCardSourceList : public QDialog {
    Q_OBJECT
public:
    explicit frmAdminResCardSourceList(QWidget* parent = nullptr);

    void initializeDialog(int32_t cardSourceID);
    bool isSetupChanged() const;

    jAdminResCardSourceList* jAdminResCardSourceList1 = nullptr;
    QPushButton* cmdHelp = nullptr;
    QPushButton* cmdClose = nullptr;
};
