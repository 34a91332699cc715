#pragma once
// Company Setup: the company's cardholder groups and locations, the
// clean-up of its logs, its watch list and its e-mail settings, chosen from a category list. Groups and locations are stored in the company file at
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

class frmCompanySetup : public QDialog {
    Q_OBJECT
public:
    explicit frmCompanySetup(QWidget* parent = nullptr);

    QListWidget* lsvCategories = nullptr;
    QStackedWidget* stkCategories = nullptr;
    QListWidget* lstGroups = nullptr;
    QPushButton* cmdAddGroup = nullptr;
    QPushButton* cmdEditGroup = nullptr;
    QListWidget* lstLocations = nullptr;
    QLineEdit* txtLocationName = nullptr;
    QPushButton* cmdAddLocation = nullptr;
    QCheckBox* chkLogCullByAge = nullptr;
    QSpinBox* jstLogCullMaxAge = nullptr;
    QCheckBox* chkLogCullByTotalEntries = nullptr;
    QSpinBox* jstLogCullMaxEntries = nullptr;
    QPushButton* cmdCullLogs = nullptr;
    // The watch list page, and its parts.
    jWatchListSettings* jWatchListSettings1 = nullptr;
    QCheckBox* chkEnableWatchList = nullptr;
    QLineEdit* txtWatchDatabase = nullptr;
    QPushButton* cmdWatchBrowse = nullptr;
    QComboBox* cboWatchTable = nullptr;
    QComboBox* cboWatchFirstName = nullptr;
    QComboBox* cboWatchLastName = nullptr;
    jSmtpMail* ctlSmtpMail = nullptr;
    QPushButton* cmdClose = nullptr;

public slots:
    void cmdAddGroup_Click();
    void cmdEditGroup_Click();
    void cmdAddLocation_Click();
    // Deletes log entries by the limits shown now; with no limit it asks
    // plainly whether every entry is to go. Open check-ins and loans stay.
    void cmdCullLogs_Click();
    // Close: the watch list settings go into the company-wide record, which
    // is saved with the preferences.
    void cmdClose_Click();

private:
    void refreshLists();
    std::shared_ptr<clsWatchListSettings> watchList() const;
    // The company's visitor options (log deletion), nullptr while none.
    std::shared_ptr<clsOptionsHVGlobal> visitorOptions() const;
    void showCullOptions();
};
