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

    enum Tab { GeneralTab = 0, PermissionTab = 1, LookupTab = 2, AccessRulesTab = 3, AlertsTab = 4, ReportFieldsTab = 5 };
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
    QComboBox* cboDOBField = nullptr;
    QComboBox* cboSSNField = nullptr;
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

private:
    // The key-column boxes by their role (clsPGKeyFields index).
    QList<QComboBox*> keyBoxes() const;
    // The rules and alerts added while the group was new move to its ID.
    void claimRulesAndAlerts();

    int32_t m_groupID = 0;
    clsLookupSettings m_lookup;
    // The stored group's records, for the rules' and alerts' filters.
    CardholderGroupPtr m_binding;
    // The group's column per report field, and the report field of each
    // row of the grid.
    clsReportFields m_reportFields;
    QList<int32_t> m_reportFieldRows;
};
