#pragma once
// The visitor program's main window: the tab strip of its six views with
// the cardholder-group selector, the Check In/Out view, the record view,
// the company status banner and, while no usable company is open, the
// no-company panel over everything. Closing it ends the program.
#include "desk/clsAutoCheckOut.h"
#include "desk/clsCardholderGroupBinding.h"
#include "desk/clsCheckInOut.h"
#include "visitor/company/infCompanyForm.h"

#include <QMainWindow>
#include <functional>
#include <memory>

class QAction;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QStackedWidget;
class QTabBar;
class jDBEditor;
class jLogView;
class jEquipmentManager;
class jEquipmentTracker;
class QTimer;
class jCompanyForm;
class jHVMessenger;
class jHVScanScreen;
class jIDScanPanel;
class jMessage;
class infRecordEditorHost;

class frmHalvern : public QMainWindow, public infCompanyForm {
    Q_OBJECT
public:
    enum Tab { PersonInOut = 0, PersonRecords, PersonLogs, EquipmentInOut, EquipmentRecords, EquipmentLogs };
    // What closing the window does after the window is gone (the program's
    // shut-down); nothing when unset.
    explicit frmHalvern(std::function<void(const QString&)> onClosed = {}, QWidget* parent = nullptr);
    ~frmHalvern() override;

    // infCompanyForm
    void hideUI() override;
    void reloadForm() override;
    bool saveData() override;
    void reloadUI() override;
    void exitForm() override;
    jMessage* getMessageX() override { return jMessage1; }
    void showMessageUI(bool show) override;

    // The clock of the timed check-out and of the log entries.
    void setClock(std::function<QDateTime()> clock);
    int32_t getCurrentLocationID() const { return m_locationID; }
    CardholderGroupPtr getSelectedCardSource() const { return m_group; }
    void selectTab(int32_t tab);
    // Shown by the workstation's options and allowed by the user's roles.
    bool isTabAvailable(int32_t tab) const;
    int32_t getSelectedTab() const;

    QStackedWidget* stkMain = nullptr;
    QWidget* fraWork = nullptr;
    jMessage* jMessage1 = nullptr;
    jCompanyForm* jCompanyForm1 = nullptr;
    QTabBar* jHVTabs1 = nullptr;
    QComboBox* cboCardSource = nullptr;
    QStackedWidget* stkViews = nullptr;
    jHVScanScreen* jHVScanScreen1 = nullptr;
    // The scan screen's card-ID box.
    QLineEdit* txtScan = nullptr;
    QLabel* lblCardholder = nullptr;
    QGroupBox* fraComments = nullptr;
    QLineEdit* txtComments = nullptr;
    QPushButton* cmdCheckIn = nullptr;
    QPushButton* cmdCheckOut = nullptr;
    QPushButton* cmdCancelCheckIn = nullptr;
    QLabel* lblScanMessage = nullptr;
    jHVMessenger* jHVMessenger1 = nullptr;
    // The Records tab's alerts on adding, changing, deleting and printing.
    jHVMessenger* jHVMessengerRecords = nullptr;
    jDBEditor* edtRecords = nullptr;
    jEquipmentTracker* jEquipmentTracker1 = nullptr;
    jEquipmentManager* jEquipmentManager1 = nullptr;
    QMenu* mnuEquipment = nullptr;
    // Fills the record being added or changed from the group's lookup
    // database (shown while the group has its data lookup on).
    QPushButton* cmdLookup = nullptr;
    // Scan ID and the scanner configuration of the group.
    jIDScanPanel* jIDScanPanel1 = nullptr;
    QTimer* tmrAutoCheckOut = nullptr;
    // One tick after a scan: the desk's timeout action (check in or out by
    // the cardholder's state, or cancel).
    QTimer* tmrAutoCheckInOut = nullptr;

    QAction* mnuLogOut = nullptr;
    QAction* mnuExit = nullptr;
    QAction* mnuCheckIn = nullptr;
    QAction* mnuCheckOut = nullptr;
    QAction* mnuCancel = nullptr;
    // The personal access rules and alerts of the cardholder shown.
    QAction* mnuAccessRules = nullptr;
    QAction* mnuAlerts = nullptr;
    // The cardholder's log history (Ctrl+H).
    QAction* mnuHistory = nullptr;
    QList<QAction*> mnuViews;
    QAction* mnuNewCompany = nullptr;
    QAction* mnuOpenCompany = nullptr;
    QAction* mnuOpenSample = nullptr;
    QAction* mnuOpenLast = nullptr;
    QAction* mnuCloseCompany = nullptr;
    QAction* mnuSaveCompanyAs = nullptr;
    QAction* mnuCompanySetup = nullptr;
    QAction* mnuLocalSettings = nullptr;
    QAction* mnuUserAccounts = nullptr;
    QAction* mnuChangePassword = nullptr;
    QAction* mnuGettingStarted = nullptr;
    QAction* mnuAutoCheckOut = nullptr;
    QAction* mnuLogReports = nullptr;
    // The viewers of the Logs and Equipment Logs tabs.
    jLogView* jLogViewPerson = nullptr;
    jLogView* jLogViewEquipment = nullptr;
    // The current group's ID-scanner settings and field mapping.
    QAction* mnuScannerConfiguration = nullptr;
    // The watch list's records.
    QAction* mnuWatchList = nullptr;
    QAction* mnuCustomizeLayout = nullptr;
    // Commands of windows still to come: shown disabled with a tip.
    QList<QAction*> mnuPending;

public slots:
    void txtScan_Submit();
    void cmdCheckIn_Click();
    void cmdCheckOut_Click();
    void cmdCancelCheckIn_Click();
    void mnuAccessRules_Click();
    void mnuAlerts_Click();
    void mnuHistory_Click();
    void tmrAutoCheckOut_Timer();
    void tmrAutoCheckInOut_Timer();
    void cboCardSource_Click();
    // Checks out, after asking, everybody of the selected group still in
    // at this desk's location.
    void mnuAutoCheckOut_Click();
    // The Logs window over the person log, for a user who may view logs.
    void mnuLogReports_Click();
    // A person chosen in a log: their group becomes current and the Records
    // tab shows their record ("Not a valid Cardholder ID." when it is gone).
    void viewLoggedRecord(int32_t cardSourceID, const QString& cardHolderID);
    // Arranges the record form of the selected cardholder group and stores
    // it with the group's badge design.
    void mnuCustomizeLayout_Click();

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void buildMenus();
    QWidget* buildCheckInView();
    QWidget* buildRecordsView();
    void refreshWindowCaption();
    void loadCurrentLocation();
    void loadCardSources();
    void loadRecords();
    void cmdLookup_Click();
    void refreshLookupButton();
    void enableCommands();
    // Shows the available tabs and moves off a tab that is not.
    void refreshTabs();
    void showScanMessage(const QString& text);
    void clearCardholder();
    // A check-in or check-out in progress: the buttons and menus that start
    // another are off until it ends, whatever way it ends.
    void beginCheckInOut();
    void endCheckInOut(const QString& result);
    bool checkCommandAllowed(bool checkIn);
    // Starts a check-in or check-out; with alerts to acknowledge it waits
    // in the messenger and completeCheck ends it.
    void runCheck(bool checkIn);
    void completeCheck(bool alertsAcknowledged);
    // An alert mail that failed: retried later (status bar) or given up (a message).
    void reportMailProblem(const QString& text, bool givenUp);
    // The personal access rules or alerts of the cardholder shown, for a
    // user with the right.
    void showPersonalList(bool alerts);
    clsCheckInOut makeDesk() const;

    std::function<void(const QString&)> m_onClosed;
    std::function<QDateTime()> m_clock;
    CardholderGroupPtr m_group;
    // The Records tab changed the group's records: re-read before the next lookup.
    bool m_recordsEdited = false;
    QString m_cardHolderID;
    QString m_locationName;
    int32_t m_locationID = 0;
    bool m_busy = false;
    clsCheckInOut::Attempt m_attempt;
    QString m_pendingComments;
    // Cards scanned while an attempt waits: taken in turn afterwards.
    QStringList m_queuedScans;
    bool m_activatedOnce = false;
    clsAutoCheckOut m_autoCheckOut;
    // Asked by the Records tab before each action: a new person is checked
    // against the company's watch list.
    std::unique_ptr<infRecordEditorHost> m_recordHost;
};
