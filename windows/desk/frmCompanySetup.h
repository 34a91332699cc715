#pragma once
// Company Setup: the company's cardholder groups and locations, the
// clean-up of its logs, its watch list, its e-mail settings and its document
// security policy, chosen from a category list. Groups and locations are stored in the company file at
// once, as they are added; Close ends the dialog.
#include <QDialog>
#include <QHash>
#include <memory>

class QCheckBox;
class QComboBox;
class clsWatchListSettings;
class jWatchListSettings;
class clsOptionsHVGlobal;
class QLineEdit;
class QSpinBox;
class QLabel;
class QListWidget;
class QVBoxLayout;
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
    QPushButton* cmdHelp = nullptr;
    QLabel* lblCullLogsCaption = nullptr;

    // The list row of a category's page; -1 when it is not listed.
    int categoryRow(const QWidget* page) const;
    // Security Policy is listed, and stored on Close, for the members of
    // the built-in "Administrators" group only.
    static bool mayEditSecurityPolicy();

public slots:
    void chkLogCullByAge_Click();
    void chkLogCullByTotalEntries_Click();
    // Deletes log entries by the limits shown now; with no limit it asks
    // plainly whether every entry is to go. Open check-ins and loans stay.
    void cmdCullLogs_Click();
    // Close: the watch list settings go into the company-wide record, which
    // is saved with the preferences. A company without locations asks
    // before it closes, and so does one without cardholder groups.
    void cmdClose_Click();
    void reject() override;

private:
    std::shared_ptr<clsWatchListSettings> watchList() const;
    // The company's visitor options (log deletion), nullptr while none.
    std::shared_ptr<clsOptionsHVGlobal> visitorOptions() const;
    void showCullOptions();
    // Lists the categories the program and user have, in their fixed order,
    // each with its note (added to notes, shown with its page).
    void addCategories(QVBoxLayout* notes);
    // The window's size at open: its largest page's, with the longest note.
    void sizeForLargestPage();
    void showCategoryRow(int row);
    // The page of that stack index and its note, nothing else done.
    void showPage(int page);
    // The company's equipment ID tag shown afresh, and stored back only
    // when changed here: adding equipment moves the company's sequence on,
    // which an older copy shown here must not put back.
    void showSerialAssetTag();
    void storeSerialAssetTag();
    // The e-mail settings shown, into the company-wide record.
    void storeSmtpSettings();

    QWidget* m_groupsPage = nullptr;
    QWidget* m_locationsPage = nullptr;
    QHash<const QWidget*, QLabel*> m_notes;
    bool m_changingCategory = false;
    // The equipment ID tag as last shown or stored (its block).
    QString m_tagShown;

    std::shared_ptr<clsSecurityPolicy> m_policy;
};
