#pragma once
// Company Setup: the company's cardholder groups and locations, the
// clean-up of its logs, its watch list, its e-mail settings and its document
// security policy, chosen from a category list. Groups and locations are stored in the company file at
// once, as they are added; Close ends the dialog.
#include <QDialog>
#include <memory>

class QCheckBox;
class QComboBox;
class clsWatchListSettings;
class jWatchListSettings;
class clsOptionsHVGlobal;
class QLineEdit;
class QSpinBox;
class QListWidget;
class QPushButton;
class QStackedWidget;
class jSmtpMail;
class jAdminResLocationList;
class jSecurityPolicy;
class clsSecurityPolicy;
class jAdminResCardSourceList;
class jEquipmentTagOptions;
class jAdminResEquipmentList;
class jAdminScanScreenLayout;

class frmCompanySetup : public QDialog {
    Q_OBJECT
public:
    explicit frmCompanySetup(QWidget* parent = nullptr);

    QListWidget* lsvCategories = nullptr;
    QStackedWidget* stkCategories = nullptr;
    jAdminResCardSourceList* jarcslGroups = nullptr;
    jAdminResLocationList* jarllLocations = nullptr;
    QCheckBox* chkLogCullByAge = nullptr;
    QSpinBox* jstLogCullMaxAge = nullptr;
    QCheckBox* chkLogCullByTotalEntries = nullptr;
    QSpinBox* jstLogCullMaxEntries = nullptr;
    QPushButton* cmdCullLogs = nullptr;
    QPushButton* cmdReportFields = nullptr;
    // The watch list page, and its parts.
    jWatchListSettings* jWatchListSettings1 = nullptr;
    QCheckBox* chkEnableWatchList = nullptr;
    QLineEdit* txtWatchListFile = nullptr;
    QPushButton* cmdWatchListSource = nullptr;
    jSmtpMail* ctlSmtpMail = nullptr;
    // The company's document security policy, edited on a copy.
    jSecurityPolicy* jSecurityPolicy1 = nullptr;
    jEquipmentTagOptions* ctlEquipmentTags = nullptr;
    jAdminResEquipmentList* ctlEquipment = nullptr;
    jAdminScanScreenLayout* ctlScanScreenLayout = nullptr;
    QPushButton* cmdClose = nullptr;

public slots:
    // Deletes log entries by the limits shown now; with no limit it asks
    // plainly whether every entry is to go. Open check-ins and loans stay.
    void cmdCullLogs_Click();
    // Close: the watch list settings go into the company-wide record, which
    // is saved with the preferences. A company without locations asks
    // before it closes, and so does one without cardholder groups.
    void cmdClose_Click();

private:
    std::shared_ptr<clsWatchListSettings> watchList() const;
    // The company's visitor options (log deletion), nullptr while none.
    std::shared_ptr<clsOptionsHVGlobal> visitorOptions() const;
    void showCullOptions();

    std::shared_ptr<clsSecurityPolicy> m_policy;
};
