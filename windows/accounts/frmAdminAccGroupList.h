#pragma once
// "User Groups": the user groups of the company file in jAdminAccFGList,
// with Close and Help. Every change is stored at once; the dialog only tells
// its opener whether something changed.
#include <QDialog>
#include <cstdint>

class QPushButton;
class jAdminAccFGList;

class frmAdminAccGroupList : public QDialog {
    Q_OBJECT
public:
    explicit frmAdminAccGroupList(QWidget* parent = nullptr);
    void initializeDialog(int32_t groupID);
    bool isSetupChanged() const;

    jAdminAccFGList* jAdminAccFunctionalGroupList1 = nullptr;
    QPushButton* cmdClose = nullptr;
    QPushButton* cmdHelp = nullptr;

public slots:
    void cmdClose_Click();
    void cmdHelp_Click();
};
