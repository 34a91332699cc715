#pragma once
// "Access Rule List": the access rule list of one cardholder (or one
// group) on its own, with Close and Help. Closing the window from its
// title bar closes it like Close.
#include <QDialog>
#include <cstdint>

class QPushButton;
class jAdminResAccessRuleList;

class frmAdminResAccessRuleList : public QDialog {
    Q_OBJECT
public:
    explicit frmAdminResAccessRuleList(QWidget* parent = nullptr);

    void initializeDialog(int32_t selectedRuleID, int32_t ruleStyle, int32_t cardSourceID, const QString& cardHolderID);
    bool areRulesChanged() const;

    jAdminResAccessRuleList* jAdminResAccessRuleList1 = nullptr;
    QPushButton* cmdClose = nullptr;
    QPushButton* cmdHelp = nullptr;
};
