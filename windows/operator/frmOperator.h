#pragma once
// The ID-card program's operator window: for the cardholder group chosen at
// the top right, the group's records in the record editor, record commands
// in menus (each re-checks the user's roles for that group when it runs),
// a card-ID box where a swiped or typed ID finds the record, an ID document
// scanned into the record being entered, the record's history, the Logs
// window, and the company commands. While the open company is not ready
// for this terminal and user a message bar takes the records' place.
// Closing it ends the program.
#include "windows/operator/clsOperatorCardSource.h"
#include "records/editor/infRecordEditorHost.h"
#include "visitor/accounts/clsAdminAccRoles.h"
#include "visitor/company/infCompanyForm.h"

#include <QHash>
#include <array>
#include <QMainWindow>
#include <functional>
#include <optional>

class QAction;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QStackedWidget;
class clsEventQueue;
class clsZDOSelectFilterChoice;
class jIDScanPanel;
class jAdminResCardSourceCombo;
class jDBEditor;

class frmOperator : public QMainWindow, public infCompanyForm, public infRecordEditorHost {
    Q_OBJECT
public:
    // What closing the window does once it is gone (the program's
    // shut-down); nothing when unset.
    explicit frmOperator(std::function<void(const QString&)> onClosed = {}, QWidget* parent = nullptr);
    ~frmOperator() override;

    // infCompanyForm
    void hideUI() override;
    void reloadForm() override;
    bool saveData() override;
    void reloadUI() override;
    void exitForm() override;
    jMessage* getMessageX() override { return jMessage1; }
    void showMessageUI(bool show) override;

    // infRecordEditorHost
    bool requestActionPermission(int32_t actionType) override;
    void actionCompleted(int32_t actionType, const QList<QVariant>& keys) override;
    void logRecords(int32_t logAction, const QList<QVariant>& keys) override;
    bool removeRecordDependants(const QList<QVariant>& keys) override;
    bool printRecords(const QList<QVariant>& keys) override;

    int32_t getLocationID() const { return m_locationID; }
    OperatorCardSourcePtr getSelectedCardSource() const;
    // The card ID of the editor's current record ("" when it has none).
    QString currentCardholderID() const;

    QStackedWidget* stkMain = nullptr;
    QWidget* fraWork = nullptr;
    QWidget* fraHide = nullptr;
    jMessage* jMessage1 = nullptr;
    jAdminResCardSourceCombo* jAdminResCardSourceCombo1 = nullptr;
    jDBEditor* jDBEditor_CardHolder = nullptr;
    QLineEdit* txtScan = nullptr;
    QPushButton* cmdFind = nullptr;
    QPushButton* cmdHistory = nullptr;
    // "Scan" and the scanner settings at the bar's right end; none when
    // the program has not installed the desk's windows.
    jIDScanPanel* fraScanner = nullptr;

    QAction* mnuLogOut = nullptr;
    QAction* mnuExit = nullptr;
    QAction* mnuSingleRecordView = nullptr;
    QAction* mnuSpreadsheetView = nullptr;
    QAction* mnuFirst = nullptr;
    QAction* mnuPrevious = nullptr;
    QAction* mnuNext = nullptr;
    QAction* mnuLast = nullptr;
    QAction* mnuFind = nullptr;
    QAction* mnuFindPrevious = nullptr;
    QAction* mnuFindNext = nullptr;
    QAction* mnuSelectFilter = nullptr;
    QAction* mnuModify = nullptr;
    QAction* mnuDelete = nullptr;
    QAction* mnuAdd = nullptr;
    QAction* mnuSave = nullptr;
    QAction* mnuCancel = nullptr;
    QAction* mnuPrint = nullptr;
    QAction* mnuCaptureImage = nullptr;
    QAction* mnuCustomizeLayout = nullptr;
    QAction* mnuToolsLogs = nullptr;
    QAction* mnuToolsHistory = nullptr;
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
    QAction* mnuHelpSearch = nullptr;
    QAction* mnuHelpContactUs = nullptr;
    QAction* mnuHelpUpdates = nullptr;

public slots:
    void txtScan_Submit();
    void cmdHistory_Click();
    void mnuToolsLogs_Click();
    void mnuSave_Click();
    void mnuCustomizeLayout_Click();
    // A person chosen in the Logs window: the group becomes current and the
    // editor moves to the record of that card ID.
    void viewLoggedRecord(int32_t cardSourceID, const QString& cardHolderID);

protected:
    // The window keeps its least size and the room its rows need.
    bool event(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void buildMenus();
    QWidget* buildWork();
    void writeValuesToUI();
    void refreshRecordsUI();
    void hideRecordsUI();
    void loadTerminalLocation();
    void refreshCaption();
    void enableRecordTools(bool enabled);
    void refreshRecordCommandMenus();
    // The View and Records items follow the editor's view, action, position
    // and filter; the navigation items name records or pages.
    void refreshRecordStateUI();
    void setNavigationCaptions(int32_t view);
    void enableNavigationForPosition(int32_t action, int32_t position, int32_t count);
    void filterChoiceChanged(const clsZDOSelectFilterChoice* choice);
    void enableCompanyMenus();
    void recordActionChanged(int32_t action);
    // Scanning fills only a record being added or changed, for a user whose
    // roles on the group allow that now.
    void setScanState(int32_t action);
    bool mayScan() const;
    bool isLogViewAllowed() const;
    // The user's roles for the selected group, read from the company file
    // now; nothing allowed when they cannot be read.
    clsAdminAccRoles rolesForSelectedGroup() const;
    // May the user set up the selected group's database (its record
    // layout), by the roles the user holds for that group?
    bool maySetUpGroupDatabase() const;
    // The value of the group's ID column in the table row of that key.
    QString cardholderIDOf(const QVariant& key) const;
    // The group's report fields of the record of that key, as logged.
    std::array<QString, 8> reportFieldsOf(const QVariant& key) const;

    std::function<void(const QString&)> m_onClosed;
    std::shared_ptr<clsEventQueue> m_events;
    int32_t m_locationID = 0;
    QString m_locationName;
    bool m_recordsShown = false;
    // The window grows once, the first time it shows a group's records.
    // The record views (bit 1 << view) the window has grown to fit.
    int32_t m_fittedViews = 0;
    void openToFit();
    // The record tools were enabled for a bound group.
    bool m_recordTools = false;
    // Key to card ID of the records being deleted, read before they went.
    QHash<QString, QString> m_deletedIDs;
    QHash<QString, std::array<QString, 8>> m_deletedReportFields;
};
