#pragma once
// The properties of one cardholder group: its name and card type, its badge
// design and the cardholder database that design reads (chosen through
// the design's Database Source), and the columns that hold the
// card ID, whether the card is active, when it expires, the e-mail
// address, the names, the date of birth and the social security number;
// and, on its Permission tab, the user groups that may work with it; its
// Access Rules and Alerts tabs list the rules and alerts of the whole group
// (stored at once by their own dialogs; those added to a group that is then
// not stored are deleted again); on its Report Fields tab, the column logged
// as each report field. OK checks the name, the design's database and the
// report-field mapping, the auto-select rule and the user groups in turn,
// then stores the group with its permissions (and, for a new group, the
// rules and alerts made on its tabs) in one transaction; a store that
// fails keeps the dialog open with the database's text and nothing of it
// stored. The close box asks whether to save.
#include "shell/preferences/clsReportFields.h"
#include "visitor/company/clsLookupSettings.h"
#include "visitor/groups/clsCardholderGroupBinding.h"
#include "windows/desk/modCardholderFiles.h"

#include <QDialog>

class jMessage;
#include <memory>

class QCheckBox;
class QComboBox;
class QMenu;
class QAction;
class clsDocument;
class jDocumentSnapshot;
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
        ReportFieldsTab = 2,
        LogOptionsTab = 3,
        AccessRulesTab = 4,
        AlertsTab = 5,
        PermissionTab = 6,
        LookupTab = 7
    };
    QTabWidget* tabMain = nullptr;
    jAdminAccFGSelector* jAdminAccFGSelector1 = nullptr;
    QLineEdit* txtCardSourceName = nullptr;
    QLabel* lblCardType = nullptr;
    // 0 "Internal", 1 "External" as item data.
    QComboBox* cboCardType = nullptr;
    jDocumentSnapshot* jDocumentSnapshot1 = nullptr;
    // "...": pops up the Design Selection menu.
    QPushButton* cmdCardDesign = nullptr;
    QMenu* mnuDesignSelection = nullptr;
    QAction* mnuBrowse = nullptr;
    QAction* mnuOpenSample = nullptr;
    QAction* mnuEditDesign = nullptr;
    QAction* mnuExportDesign = nullptr;
    // The file name of the design's database, for display.
    QLineEdit* txtDatabaseName = nullptr;
    QPushButton* cmdDatabaseSource = nullptr;
    // Shown in place of a tab's controls while the design's database gives
    // no columns (none chosen, no connection, no fields).
    jMessage* jMessageKeyFields = nullptr;
    jMessage* jMessageReportFields = nullptr;
    QWidget* fraKeyFieldsBody = nullptr;
    QWidget* fraReportFieldsBody = nullptr;
    QComboBox* cboIDField = nullptr;
    QComboBox* cboActiveField = nullptr;
    // Says why the database's other columns are not offered as 'Is Active'.
    QLabel* lblActiveFieldNote = nullptr;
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
    // Data Lookup: a directory (any database Database Source reaches) whose
    // record fills the group's columns; one row per group column with its
    // lookup column.
    QCheckBox* chkEnableDBLookup = nullptr;
    QLabel* lblDBLookupFile = nullptr;
    QLineEdit* txtDBLookupFile = nullptr;
    QPushButton* cmdLookupDBSource = nullptr;
    QLabel* lblMapLookupFields = nullptr;
    jAdminResAccessRuleList* jAdminResAccessRuleList1 = nullptr;
    jAdminResAlertList* jAdminResAlertList1 = nullptr;
    jFieldMapping* jfmLookupMappings = nullptr;
    // Report Fields: which cardholder column each of the company's report
    // fields logs for this group; "Report Fields..." edits the captions.
    jFieldMapping* jFieldMapping1 = nullptr;
    QPushButton* cmdReportFields = nullptr;
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdCancel = nullptr;
    QPushButton* cmdHelp = nullptr;

    // The working badge design: its data session names the cardholder
    // database.
    const std::shared_ptr<clsDocument>& getDocument() const { return m_document; }
    // The design's data session, which reads the cardholder database.
    const clsZDOSession* designSession() const;

    void reject() override;

public slots:
    // Browse... (sample false) and Open Sample... (true): a design file
    // takes the place of the working design, bringing its own database.
    void browseForDesign(bool sample);
    void mnuEditDesign_Click();
    void mnuExportDesign_Click();
    void cmdDatabaseSource_Click();
    // The key-field lists, the lookup rows and the report rows follow the
    // design's database; guess proposes columns for the key fields.
    void refreshDatabase(bool guess);
    void cmdOK_Click();
    void cmdLookupDBSource_Click();
    // The mapping rows for the group's columns and the lookup database's
    // columns, keeping the choices that still apply; autoMap proposes
    // lookup columns for the rows still unmapped.
    void initializeLookupMapping(bool autoMap = false);
    void enableLookupUI();
    // The rows of the company's report fields with this group's columns;
    // autoMap fills the fields still unmapped from the table's columns.
    void writeValuesToReportFieldsUI(bool autoMap);
    void cmdReportFields_Click();
    void enableAutoSelectConditionUI(bool enable);

protected:
    // The close box asks whether to save: Yes is OK, No is Cancel.
    void closeEvent(QCloseEvent* event) override;

private:
    // OK's checks in turn; false, with its message shown on its tab, at
    // the first that fails.
    bool isInputValid();
    bool isCardSourceNameValid();
    bool isReportFieldsMappingValid();
    void useDesign(const std::shared_ptr<clsDocument>& design);
    // The key-column boxes by their role (clsPGKeyFields index); none for
    // the roles without a box.
    QList<QComboBox*> keyBoxes() const;
    void fillCompareMethodList();
    void writeAutoSelectAndLogOptions();
    // False, on the Key Fields tab with the reason shown, when the rule
    // cannot be stored.
    bool readAutoSelectAndLogOptions();

    int32_t m_groupID = 0;
    // The name stored with the group, which it may keep or re-case.
    QString m_storedName;
    std::shared_ptr<clsDocument> m_document;
    clsLookupSettings m_lookup;
    // What is stored, so the roles without a box keep their columns.
    clsPGKeyFields m_keys;
    clsOptionsPGAutoSelect m_autoSelect;
    clsOptionsPGLog m_logOptions;
    // The stored group's records, for the rules' and alerts' filters.
    CardholderGroupPtr m_binding;
    // The dialog's copy of the group's record (a new record for a new
    // group): what the dialog has no box for (its description) is kept,
    // the rest is filled from the boxes at OK and stored.
    clsAdminResCardSource m_group;
    // The group's column per report field, and the report field of each
    // row of the grid.
    clsReportFields m_reportFields;
    QList<int32_t> m_reportFieldRows;
    // The columns of the design's database as its own engine lists them,
    // read again whenever the design or its database changes.
    modCardholderFiles::SessionColumns m_columns;
    // The lookup database's columns, read again when it is chosen.
    modCardholderFiles::SessionColumns m_lookupColumns;
};
