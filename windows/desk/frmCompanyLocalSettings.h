#pragma once
// Local Settings: the location of this workstation and the preferences of
// one location: which desk screens exist and which one opens first, how
// check-in and check-out work there, its weekend days and the start-up
// windows. Opening writes nothing; Save writes the location to the
// settings store and the preferences to the company file, and a store that
// fails keeps the dialog open. The ID-card program, which has no desk
// screens, shows the location choice alone; the hidden pages are still
// filled and read back.
#include <QDialog>

#include <array>
#include <cstdint>
#include <memory>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QListWidget;
class QPushButton;
class QRadioButton;
class QScrollArea;
class QSpinBox;
class clsAdminPrdLocal;
class clsEventQueue;
class jTime;
class jWeekdaySettings;

class frmCompanyLocalSettings : public QDialog {
    Q_OBJECT
public:
    explicit frmCompanyLocalSettings(QWidget* parent = nullptr);
    ~frmCompanyLocalSettings() override;

    // Fills the dialog for this workstation's location.
    void initializeDialog();
    // True once Save has stored everything.
    bool getExitStatus() const { return m_exitStatus; }
    // The location choice alone (initializeDialog sets it for the ID-card
    // program), or every category.
    void setLocationOnly(bool locationOnly);

    // The categories and their pages; hidden in the ID-card program.
    QWidget* fraCategories = nullptr;
    QListWidget* lsvCategories = nullptr;
    // The pages, which scroll where the screen is too low for one.
    QScrollArea* scrPages = nullptr;
    std::array<QGroupBox*, 4> fraConfigCategory{};
    QLabel* lblCurrentLocation = nullptr;
    QComboBox* cboCurrentLocation = nullptr;

    QCheckBox* chkShowPersonInOut = nullptr;
    QCheckBox* chkShowPersonRecords = nullptr;
    QCheckBox* chkShowPersonLogs = nullptr;
    QCheckBox* chkShowEquipmentInOut = nullptr;
    QCheckBox* chkShowEquipmentRecords = nullptr;
    QCheckBox* chkShowEquipmentLogs = nullptr;
    QCheckBox* chkMaskScanInput = nullptr;
    QComboBox* cboStartupTab = nullptr;

    QSpinBox* jSpinSubmitDelay = nullptr;
    QCheckBox* chkEnableCheckOut = nullptr;
    QCheckBox* chkEnableAutoCheckOut = nullptr;
    // Offers the whole hours; any time of day may be typed.
    jTime* jTime_AutoCheckOut = nullptr;
    QCheckBox* chkEnableManualCheckIn = nullptr;
    QCheckBox* chkEnableCheckInOutTimeout = nullptr;
    QLabel* lblTimeoutDelay = nullptr;
    QSpinBox* jSpinAutoCheckInOutDelay = nullptr;
    QLabel* lblAfterSeconds = nullptr;
    QRadioButton* optProcessCheckInOut = nullptr;
    QRadioButton* optCancelCheckInOut = nullptr;
    QCheckBox* chkAutoAcknowledge = nullptr;
    QLabel* lblShowAlertsFor = nullptr;
    QSpinBox* jspinAutoAcknowledgeDelay = nullptr;
    QLabel* lblAcknowledgeSeconds = nullptr;
    QLabel* lblAutoAcknowledgeNotice = nullptr;

    jWeekdaySettings* jWeekdaySettings1 = nullptr;

    QCheckBox* chkWizard = nullptr;
    QCheckBox* chkTipOfDay = nullptr;

    QPushButton* cmdSave = nullptr;
    QPushButton* cmdCancel = nullptr;
    QPushButton* cmdHelp = nullptr;

    // Whole seconds shown for a delay stored in milliseconds (halves to even).
    static int32_t secondsOfDelay(int32_t milliseconds);

public slots:
    void lsvCategories_ItemClick();
    void cboCurrentLocation_Click();
    // Each show box keeps the start screen list to the screens shown.
    void chkShowPersonInOut_Click() { showBoxClicked(); }
    void chkShowPersonRecords_Click() { showBoxClicked(); }
    void chkShowPersonLogs_Click() { showBoxClicked(); }
    void chkShowEquipmentInOut_Click() { showBoxClicked(); }
    void chkShowEquipmentRecords_Click() { showBoxClicked(); }
    void chkShowEquipmentLogs_Click() { showBoxClicked(); }
    void chkEnableCheckOut_Click();
    void chkEnableCheckInOutTimeout_Click();
    void chkAutoAcknowledge_Click();
    void cmdSave_Click();
    void cmdCancel_Click();
    void cmdHelp_Click();

private:
    void showBoxClicked();
    void loadLocationSettings(int32_t locationID);
    void fillStartupTabs();
    void selectStartupTab(int32_t tab);
    void showCategory(int index);
    // Sizes the scrolling pages to the widest page and the shown one.
    void fitPages();
    bool validate();
    bool saveCurrentLocation();
    void readControls(clsAdminPrdLocal& record);

    std::shared_ptr<clsEventQueue> m_events;
    bool m_exitStatus = false;
    int m_categoryShowing = 0;
};
