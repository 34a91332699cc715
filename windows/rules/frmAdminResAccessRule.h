#pragma once
// "Access Rule": adds one access rule to the company file or changes one.
// OK writes the rule and all its scope rows in one transaction (a failure
// keeps the dialog open with the store's text and writes nothing); Cancel
// writes nothing. The caller gets the saved rule, ID included.
#include "visitor/rules/clsAdminResAccessRule.h"
#include "core/collections/clsItemDescList.h"

#include <QDialog>
#include <cstdint>

class QComboBox;
class QDateEdit;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTimeEdit;
class clsZDOSession;
class jDaysSelector;
class jRuleLocations;
class jSpinText;

class frmAdminResAccessRule : public QDialog {
    Q_OBJECT
public:
    explicit frmAdminResAccessRule(QWidget* parent = nullptr);

    // scope: 0 a group's rule, 1 a cardholder's. entries: the names listed
    // beside it, for the name check. session: the group's records, for the
    // cardholder filter (none: the filter cannot be edited).
    void initializeResAccessRule(const clsAdminResAccessRule& rule, bool isEdit, int32_t scope, int32_t cardSourceID,
                                 const QString& cardHolderID, const clsItemDescList* entries, clsZDOSession* session);
    const clsAdminResAccessRule& getAccessRule() const { return m_rule; }
    bool getExitStatus() const { return m_exit; }
    void writeValueToDurationUnit(const QString& unit);

    QLineEdit* txtAccessRuleName = nullptr;
    QRadioButton* optAllowAccess = nullptr;
    QRadioButton* optDenyAccess = nullptr;
    jRuleLocations* jLogLocations1 = nullptr;
    jDaysSelector* jDaysSelector1 = nullptr;
    QTimeEdit* DTPicker_StartTime = nullptr;
    QTimeEdit* DTPicker_EndTime = nullptr;
    QComboBox* cboStartingOption = nullptr;
    QDateEdit* DTPicker_StartDate = nullptr;
    QComboBox* cboDurationOption = nullptr;
    jSpinText* jSpinDurationAmount = nullptr;
    QComboBox* cboDurationUnit = nullptr;
    QPushButton* cmdFilter = nullptr;
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdCancel = nullptr;
    QPushButton* cmdHelp = nullptr;

public slots:
    void cmdOK_Click();
    void cmdFilter_Click();

private:
    bool isInputValid();
    bool saveValuesFromUI();
    void readValuesFromUI(clsAdminResAccessRule& rule) const;
    void writeValuesToUI(const clsAdminResAccessRule& rule);
    void cboStartingOption_Click();
    void cboDurationOption_Click();

    clsAdminResAccessRule m_rule;
    bool m_isEdit = false;
    bool m_exit = false;
    // The stored scope rows of the edited rule could not be read.
    bool m_locationsUnread = false;
    int32_t m_scope = 0;
    int32_t m_cardSourceID = 0;
    QString m_cardHolderID;
    clsItemDescList m_entries;
    clsZDOSession* m_session = nullptr;
};
