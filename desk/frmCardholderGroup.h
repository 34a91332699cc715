#pragma once
// The properties of one cardholder group: its name, the SQLite cardholder
// file and table its badge document reads, and the columns that hold the
// card ID, whether the card is active, when it expires, the e-mail
// address, the names, the date of birth and the social security number;
// and, on its Permission tab, the user groups that may work with it; its
// Access Rules and Alerts tabs list the rules and alerts of the whole group
// (stored at once by their own dialogs; those added to a group that is then
// not stored are deleted again); on its Report Fields tab, the column logged
// as each report field. OK
// stores the group with its permissions in one transaction; a store that
// fails keeps the dialog open with the database's text.
#include "shell/preferences/clsReportFields.h"
#include "visitor/company/clsLookupSettings.h"
#include "desk/clsCardholderGroupBinding.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QLabel;
class QTableWidget;
class QTabWidget;
class jAdminAccFGSelector;
class jAdminResAccessRuleList;
class jAdminResAlertList;
class jFieldMapping;
class QLineEdit;
class QPushButton;

class frmCardholderGroup : public QDialog {
    Q_OBJECT
public:
    // groupID 0 adds a new group.
    explicit frmCardholderGroup(int32_t groupID = 0, QWidget* parent = nullptr);
    int32_t getGroupID() const { return m_groupID; }

    // The Log Options tab is kept but never offered.
    enum Tab {
        GeneralTab = 0,
        KeyFieldsTab = 1,
        LogOptionsTab = 2,
        PermissionTab = 3,
        LookupTab = 4,
        AccessRulesTab = 5,
        AlertsTab = 6,
        ReportFieldsTab = 7
    };
    QTabWidget* tabMain = nullptr;
    jAdminAccFGSelector* jAdminAccFGSelector1 = nullptr;
    QLineEdit* txtName = nullptr;
    QLineEdit* txtDatabase = nullptr;
    QPushButton* cmdBrowse = nullptr;
    QComboBox* cboTable = nullptr;
    QComboBox* cboIDField = nullptr;
    QComboBox* cboActiveField = nullptr;
    QComboBox* cboExpirationField = nullptr;
    QComboBox* cboEmailField = nullptr;
    QComboBox* cboFirstNameField = nullptr;
    QComboBox* cboLastNameField = nullptr;
    // The auto-select rule: a scanned ID that meets it selects the group.
    QCheckBox* chkAutoSelect = nullptr;
    QLabel* lblAutoSelectField = nullptr;
    QComboBox* cboCompareMethod = nullptr;
    QLineEdit* txtCompareValue = nullptr;
    QCheckBox* chkLogAdd = nullptr;
    QCheckBox* chkLogModify = nullptr;
    QCheckBox* chkLogDelete = nullptr;
    QCheckBox* chkLogPrint = nullptr;
    QCheckBox* chkLogCheckIn = nullptr;
    QCheckBox* chkLogCheckOut = nullptr;
    // Data Lookup: a directory (an SQLite file and table) whose record fills
    // the group's columns; one row per group column with its lookup column.
    QCheckBox* chkEnableDBLookup = nullptr;
    QLineEdit* txtDBLookupFile = nullptr;
    QPushButton* cmdLookupDBSource = nullptr;
    QComboBox* cboLookupTable = nullptr;
    jAdminResAccessRuleList* jAdminResAccessRuleList1 = nullptr;
    jAdminResAlertList* jAdminResAlertList1 = nullptr;
    jFieldMapping* jfmLookupMappings = nullptr;
    // Report Fields: which cardholder column each of the company's report
    // fields logs for this group; "Report Fields..." edits the captions.
    jFieldMapping* jFieldMapping1 = nullptr;
    QPushButton* cmdReportFields = nullptr;
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdCancel = nullptr;

    void reject() override;

public slots:
    void cmdBrowse_Click();
    void txtDatabase_Change();
    void cboTable_Click();
    void cmdOK_Click();
    void cmdLookupDBSource_Click();
    // The mapping rows for the group's columns and the lookup table's
    // columns, keeping the choices that still apply.
    void initializeLookupMapping();
    void enableLookupUI();
    // The rows of the company's report fields with this group's columns;
    // autoMap fills the fields still unmapped from the table's columns.
    void writeValuesToReportFieldsUI(bool autoMap);
    void cmdReportFields_Click();
    void enableAutoSelectConditionUI(bool enable);

private:
    // The key-column boxes by their role (clsPGKeyFields index); none for
    // the roles without a box.
    QList<QComboBox*> keyBoxes() const;
    void fillCompareMethodList();
    void writeAutoSelectAndLogOptions();
    // False, on the Key Fields tab with the reason shown, when the rule
    // cannot be stored.
    bool readAutoSelectAndLogOptions();
    // The rules and alerts added while the group was new move to its ID.
    void claimRulesAndAlerts();

    int32_t m_groupID = 0;
    // Off while the dialog shows what is stored.
    bool m_guessKeyFields = false;
    clsLookupSettings m_lookup;
    // What is stored, so the roles without a box keep their columns.
    clsPGKeyFields m_keys;
    clsOptionsPGAutoSelect m_autoSelect;
    clsOptionsPGLog m_logOptions;
    // The stored group's records, for the rules' and alerts' filters.
    CardholderGroupPtr m_binding;
    // The group's column per report field, and the report field of each
    // row of the grid.
    clsReportFields m_reportFields;
    QList<int32_t> m_reportFieldRows;
};
