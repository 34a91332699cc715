#pragma once
// The visitor program's main window: the tab strip of its six views with
// the cardholder-group selector, the Check In/Out view, the record view,
// the company status banner and, while no usable company is open, the
// no-company panel over everything. Closing it ends the program. Its menus
// show the commands of the tab shown, as the user's roles, the workstation's
// options and the record editor allow.
#include "windows/desk/clsAutoCheckOut.h"
#include "windows/desk/clsCheckInOutFlow.h"
#include "windows/desk/jHVCheckInView.h"
#include "windows/desk/jHVRecordsView.h"
#include "visitor/groups/clsCardholderGroupBinding.h"
#include "visitor/checkin/clsCheckInOut.h"
#include "visitor/company/infCompanyForm.h"

#include <QMainWindow>
#include <QPointer>
#include <functional>
#include <memory>
#include <optional>

class QAction;
class QComboBox;
class QLabel;
class QMenu;
class QPushButton;
class QStackedWidget;
class QTabBar;
class clsWrappingRow;
class QToolButton;
class jDBEditor;
class jLogView;
class jEquipmentManager;
class jEquipmentTracker;
class QTimer;
class jCompanyForm;
class jMessage;
class jElidedLabel;
class infRecordEditorHost;

// The Check In/Out and Records pages' controls are the window's members
// too (DeskCheckInControls, DeskRecordsControls), set when each page is built.
class frmHalvern : public QMainWindow,
                   public infCompanyForm,
                   public DeskCheckInControls,
                   public DeskRecordsControls,
                   private clsCheckInOutFlow::View {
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
    // The group selector shows with more than one group, or for a user who
    // may set the groups up; the tab strip with more than one tab shown by
    // the workstation's options.
    bool getCardholderGroupSelectionVisibility() const;
    bool getHVTabsVisibility() const;
    int32_t getSelectedTab() const;

    QStackedWidget* stkMain = nullptr;
    QWidget* fraWork = nullptr;
    jMessage* jMessage1 = nullptr;
    jCompanyForm* jCompanyForm1 = nullptr;
    QTabBar* jHVTabs1 = nullptr;
    QToolButton* cmdCloseCompany = nullptr;
    QWidget* fraCardSource = nullptr;
    QComboBox* cboCardSource = nullptr;
    QStackedWidget* stkViews = nullptr;
    jEquipmentTracker* jEquipmentTracker1 = nullptr;
    jEquipmentManager* jEquipmentManager1 = nullptr;
    QTimer* tmrAutoCheckOut = nullptr;
    // Asks a company server every second whether it answers.
    QTimer* tmrConnection = nullptr;
    // Shown while the company's server does not answer.
    jElidedLabel* lblConnection = nullptr;
    // The status line's notice (an outcome shown from the Records tab, a
    // mail not sent yet): as much as the line holds, the whole in its tooltip.
    jElidedLabel* lblStatusNotice = nullptr;
    // One tick after a scan: the desk's timeout action (check in or out by
    // the cardholder's state, or cancel); the check-in flow's.
    QTimer* tmrAutoCheckInOut = nullptr;

    // The menus. Which of them and of their items show, and which are
    // enabled, follows the company, the tab, the user's roles and what the
    // record editor is doing (refreshMenuState).
    QMenu* mnuFile = nullptr;
    QMenu* mnuRecords = nullptr;
    QMenu* mnuView = nullptr;
    QMenu* mnuPerson = nullptr;
    QMenu* mnuData = nullptr;
    QMenu* mnuLogs = nullptr;
    QMenu* mnuEquipment = nullptr;
    QMenu* mnuTools = nullptr;
    QMenu* mnuAdmin = nullptr;
    QMenu* mnuHelp = nullptr;

    QAction* mnuLogOut = nullptr;
    QAction* mnuFileSepExit = nullptr;
    QAction* mnuExit = nullptr;

    // Records: the record editor's commands for the Records tab.
    QAction* mnuRecordsFind = nullptr;
    QAction* mnuRecordsFindPrevious = nullptr;
    QAction* mnuRecordsFindNext = nullptr;
    QAction* mnuRecordsFilter = nullptr;
    QAction* mnuRecordsAdd = nullptr;
    QAction* mnuRecordsModify = nullptr;
    QAction* mnuRecordsDelete = nullptr;
    QAction* mnuRecordsPrint = nullptr;
    QAction* mnuRecordsSave = nullptr;
    QAction* mnuRecordsCancel = nullptr;

    // View: the six tabs (Ctrl+C, R, L, T, M, G), then on the Records tab
    // the two record views and the navigation.
    QList<QAction*> mnuViews;
    QAction* mnuViewSep1 = nullptr;
    QAction* mnuViewSingleRecord = nullptr;
    QAction* mnuViewSpreadsheet = nullptr;
    QAction* mnuViewSep2 = nullptr;
    QAction* mnuViewFirstRecord = nullptr;
    QAction* mnuViewPreviousRecord = nullptr;
    QAction* mnuViewNextRecord = nullptr;
    QAction* mnuViewLastRecord = nullptr;

    // Person: the cardholder shown (the scanned one, or the current record
    // of the Records tab).
    QAction* mnuPersonHistory = nullptr;
    QAction* mnuPersonAlerts = nullptr;
    QAction* mnuPersonAccess = nullptr;
    QAction* mnuPersonCheckInSep = nullptr;
    QAction* mnuPersonCheckIn = nullptr;
    QAction* mnuPersonCheckOut = nullptr;

    // Data: filling the record being entered.
    QAction* mnuDataLookup = nullptr;
    QAction* mnuDataScan = nullptr;
    QAction* mnuDataConfigScanner = nullptr;

    // Logs: the log view of the Logs or Equipment Logs tab.
    QAction* mnuLogsDisplay = nullptr;
    QAction* mnuLogsPrint = nullptr;
    QAction* mnuLogsExport = nullptr;
    QAction* mnulogsAddSep = nullptr;
    QAction* mnuLogsAdd = nullptr;
    QAction* mnuLogsEdit = nullptr;
    QAction* mnuLogsDelete = nullptr;

    // Equipment: the equipment manager of the Equipment tab.
    QAction* mnuEquipmentShowCompany = nullptr;
    QAction* mnuEquipmentShowCardHolder = nullptr;
    QAction* mnuEquipmentAdd = nullptr;
    QAction* mnuEquipmentEdit = nullptr;
    QAction* mnuEquipmentDelete = nullptr;
    QAction* mnuEquipmentHistory = nullptr;
    QAction* mnuEquipmentManageLabels = nullptr;
    QAction* mnuEquipmentPrintLabel = nullptr;

    QAction* mnuToolsAutoCheckOut = nullptr;
    QAction* mnuToolsManageWatchListSeparator = nullptr;
    QAction* mnuToolsManageWatchList = nullptr;
    QAction* mnuToolsCustomizeLayoutSeparator = nullptr;
    QAction* mnuToolsCustomizeLayout = nullptr;
    QAction* mnuToolsLogReportsSeparator = nullptr;
    QAction* mnuLogReports = nullptr;
    QAction* mnuToolsLanguageSeparator = nullptr;
    QAction* mnuToolsLanguage = nullptr;

    QAction* mnuNewCompany = nullptr;
    QAction* mnuOpenCompany = nullptr;
    QAction* mnuOpenSample = nullptr;
    QAction* mnuOpenLast = nullptr;
    QAction* mnuCloseCompany = nullptr;
    QAction* mnuAdminSepSaveAs = nullptr;
    QAction* mnuSaveCompanyAs = nullptr;
    QAction* mnuAdminSepSetup = nullptr;
    QAction* mnuCompanySetup = nullptr;
    QAction* mnuLocalSettings = nullptr;
    QAction* mnuUserAccounts = nullptr;
    QAction* mnuChangePassword = nullptr;

    QAction* mnuHelpSearch = nullptr;
    QAction* mnuHelpContactUs = nullptr;
    QAction* mnuHelpUpdates = nullptr;
    QAction* mnuHelpAbout = nullptr;

    // The viewers of the Logs and Equipment Logs tabs.
    jLogView* jLogViewPerson = nullptr;
    jLogView* jLogViewEquipment = nullptr;
    // Commands of windows still to come: shown disabled with a tip.
    QList<QAction*> mnuPending;

public slots:
    void txtScan_Submit();
    void cmdCheckIn_Click();
    void cmdCheckOut_Click();
    void cmdCancelCheckIn_Click();
    void mnuPersonAccess_Click();
    void mnuPersonAlerts_Click();
    void mnuPersonHistory_Click();
    // The cardholder's buttons beside the record, as their Person items.
    void cmdAccessRules_Click();
    void cmdPersonalAlerts_Click();
    void cmdPersonHistory_Click();
    void tmrAutoCheckOut_Timer();
    void tmrConnection_Timer();
    // The status line's connection message, from the company session.
    void showConnectionState();
    void showConnectionLine(const QString& text);
    void cboCardSource_Click();
    void jHVTabs1_tabClicked(int32_t tab);
    // Checks out, after asking, everybody of the selected group still in
    // at this desk's location.
    void mnuToolsAutoCheckOut_Click();
    // The Logs window over the person log, for a user who may view logs.
    void mnuLogReports_Click();
    // The Select Language dialog over the desk: the language chosen with
    // Next is this workstation's from the next start on (any user may
    // choose it; it is this workstation's preference alone).
    void mnuToolsLanguage_Click();
    // A person chosen in a log: their group becomes current and the Records
    // tab shows their record ("Not a valid Cardholder ID." when it is gone).
    void viewLoggedRecord(int32_t cardSourceID, const QString& cardHolderID);
    // Arranges the record form of the selected cardholder group and stores
    // it with the group's badge design.
    void mnuToolsCustomizeLayout_Click();
    // Records > Save: the entry is confirmed, then saved (the record alerts
    // run inside the save).
    void mnuRecordsSave_Click();

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;
    // The record editor switched on or off (alerts waiting for a record
    // action): the menus follow.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Puts the group selector beneath the tabs where the band is too narrow.
    clsWrappingRow* m_bandRow = nullptr;
    // The first time the work area shows, the window grows (within the
    // screen's free area) to where the Records tab's list has room for a
    // page of visitors beside the record form; the tabs then share that
    // size.
    void openToFit();
    // The menus and their states (frmHalvernMenus.cpp).
    void buildMenus();
    void buildEquipmentMenu();
    // Every menu's visibility and enabled state from the window's state.
    void refreshMenuState();
    // Visibility by company, tabs and the user's roles, in six steps.
    void refreshMenus();
    void refreshFileMenu();
    void refreshViewMenu();
    void refreshEquipmentMenu();
    void refreshLogsMenu();
    void refreshToolsMenu();
    void refreshAdminMenu();
    // The enabled state of the company commands.
    void enableCompanyCommands(bool enabled);
    void refreshAdminMenuEnabled();
    // The menus of one tab; the Records tab's record menus.
    void setMenusForTab(int32_t tab);
    void placeMenuBarItems();
    void setRecordMenusVisible(bool visible);
    // The Records menu and the View menu's record items follow the record
    // editor: its action, its view, its position and its buttons.
    void refreshRecordMenus();
    void setNavigationCaptions(int32_t recordView);
    void setNavigationMenusEnabled(int32_t recordAction, int32_t position, int32_t count);
    void reconfigureRecordActionMenus(int32_t recordAction);
    // The Person and Data menus of the Records tab.
    void refreshPersonDataMenus();
    // The Logs menu's items by the log shown.
    void refreshLogMenuItems();
    // The group selector, the tabs and the menus, off while a check-in or
    // a record action runs.
    void setNavigationEnabled(bool enabled);
    bool isNavigationEnabled() const;
    // The user may view the logs: all of them, or this location's.
    static bool mayViewLogs();
    // The log view the Logs commands work on: the tab's, else none.
    jLogView* currentLogView() const;
    // The cardholder the Person commands work on.
    QString presentedCardholderID() const;
    QString currentRecordCardholderID() const;
    // The presented cardholder's ID; when there is none, a record shown
    // without one says so, and the text is empty.
    QString presentedCardholderIDOrSay() const;
    // The Check In/Out page, the first of stkViews: built when the work area
    // first shows or when a scan, a check-in or its messages need it (until
    // then its members are null).
    QWidget* buildCheckInView();
    // The Check In/Out page's commands and the card box by the desk's state.
    void enableCheckInCommands();
    // The workstation's scan options and the company's look on the scan screen.
    void applyScanScreenOptions();
    // The no-company panel, made when first shown.
    jCompanyForm* companyForm();
    // The Check In/Out, Records, Logs, Equipment In/Out and Equipment Logs
    // pages are built when their tab is first shown (or a command first
    // needs them), then brought to the state the desk holds: until then a
    // placeholder stands in their place in stkViews and their members are
    // null. The Check In/Out page also comes with the work area.
    // The Equipment page is built at once: its width is the window's.
    // A tab chosen while the work area does not show (the company banner
    // or panel stands in its place, or the first refresh has not yet
    // decided which shows) gets its page when the work area comes.
    QWidget* ensureView(int32_t tab);
    bool isViewBuilt(int32_t tab) const;
    // The tab's page built and brought up as showing the tab does.
    void showTabPage(int32_t tab);
    bool isWorkAreaShown() const;
    // The Records tab's editor, its page built first if need be.
    jDBEditor* records();
    QWidget* buildRecordsView();
    QWidget* buildLogView(int32_t tab);
    QWidget* buildTrackerView();
    void refreshWindowCaption();
    void loadCurrentLocation();
    void loadCardSources();
    void loadRecords();
    // The selected group's records in an editor: those of the Records tab,
    // with the user's rights for the group, or the one a check-in shows,
    // with none; a group without a table to show says why in the footnote.
    void bindGroupRecords(jDBEditor* editor, bool forCheckIn);
    // The Check In/Out page: the scan screen waiting for a card, or in its
    // place the check-in panel of the cardholder found (the record, the
    // comments and the check-in commands).
    void showScanScreen();
    void showCheckInPanel(const QString& cardID);
    // The check-in panel's editor, made at the first card, holding the
    // selected group's records.
    void prepareCheckInRecords();
    // May the user set up the database of the shown group (its record
    // layout), by the roles the user holds for that group?
    bool maySetUpGroupDatabase() const;
    void cmdLookup_Click();
    void refreshLookupButton();
    void enableCommands();
    // Shows the available tabs and moves off a tab that is not.
    void refreshTabs();
    void showScanMessage(const QString& text);
    // A card ID refused on the scan screen: the message, an empty box with
    // the focus for the next swipe.
    void refuseScan(const QString& message);
    // Selects the first group of the selector, in its order, whose
    // auto-select rule takes the card ID; false when none does.
    bool autoSelectCardSource(const QString& cardID);
    void restoreCarrierCardSource();
    void clearCardholder();
    // clsCheckInOutFlow::View: the check-in flow decides, the window shows.
    CardholderGroupPtr flowGroup() const override { return m_group; }
    int32_t flowLocationID() const override { return m_locationID; }
    bool flowChecksRecordBrowsed() const override;
    QString flowRecordBrowsedID() override;
    QString flowComments() const override;
    bool flowCheckOutOffered() const override;
    void flowShowDefaultCommand(std::optional<bool> checkOut) override;
    void flowAttemptBegun() override;
    void flowAttemptEnded(const QString& result) override;
    void flowShowStatus(const QString& text) override;
    void flowShowConnectionState() override { showConnectionState(); }
    void flowCancel() override { cmdCancelCheckIn_Click(); }
    void flowSubmitScan(const QString& cardID) override;
    void flowRecordsWritten() override
    {
        m_recordsEdited = true;
        m_checkInGroupID = 0;
    }
    // A check-in or check-out runs (its alerts or notice may be waiting).
    // The check-in/out pair's command for the cardholder's state shown in
    // bold and as the default: Check Out (true), Check In (false), neither.
    static void showChosenCommand(QPushButton* checkIn, QPushButton* checkOut, std::optional<bool> out);
    bool isCheckInBusy() const { return m_checkIn && m_checkIn->isBusy(); }
    // An alert mail that failed: retried later (status bar) or given up (a message).
    void reportMailProblem(const QString& text, bool givenUp);
    // The status line's notice; an empty text clears it.
    void showStatusNotice(const QString& text);
    // The personal access rules or alerts of the cardholder shown, for a
    // user with the right.
    void showPersonalList(bool alerts);

    std::function<void(const QString&)> m_onClosed;
    std::function<QDateTime()> m_clock;
    CardholderGroupPtr m_group;
    // The records editor lets the user add or change the shown group's
    // records.
    bool m_mayEnterRecords = false;
    // The Records tab changed the group's records: re-read before the next lookup.
    bool m_recordsEdited = false;
    // The group whose records the Records tab last read (0: none yet).
    int32_t m_recordsGroupID = 0;
    // The group whose records the check-in panel's editor holds (0: none,
    // or to be read again).
    int32_t m_checkInGroupID = 0;
    QString m_locationName;
    int32_t m_locationID = 0;
    // The company server did not answer the last probe.
    bool m_companyUnreachable = false;
    // The line tells a look at the server still unanswered (the server is
    // not yet taken as out of reach).
    bool m_toldUnanswered = false;
    // The check-in and check-out of the cardholder presented.
    clsCheckInOutFlow* m_checkIn = nullptr;
    // Where the keys were when the running check-in or check-out began:
    // the controls it disables meanwhile (the group selector, the tabs, the
    // command pressed) give the focus away.
    QPointer<QWidget> m_focusBeforeAttempt;
    bool m_activatedOnce = false;
    // The record views (bit 1 << view) the window has grown to fit.
    int32_t m_fittedViews = 0;
    // The workstation's start tab is shown once the company is up.
    bool m_startupTabApplied = false;
    // A cardholder group was chosen since the window opened (the pages
    // built later take it up).
    bool m_cardSourceLoaded = false;
    // Until the first refresh has shown the work area, the banner or the
    // company panel, the work area stands first in stkMain without showing.
    bool m_workAreaPending = true;
    // The groups (read without their designs), in the selector's order,
    // each asked in turn whether a scanned ID belongs to it.
    QList<AdminResCardSourcePtr> m_autoSelect;
    // The group to go back to when an equipment carrier's transaction ends.
    std::optional<int32_t> m_groupBeforeCarrierLookup;
    clsAutoCheckOut m_autoCheckOut;
    // Asked by the Records tab before each action: a new person is checked
    // against the company's watch list.
    std::unique_ptr<infRecordEditorHost> m_recordHost;
    // The menu bar's items in their order, shown or not.
    QList<QAction*> m_menuBarOrder;
};
