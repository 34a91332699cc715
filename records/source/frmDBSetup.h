#pragma once
// "Database Setup": the Records window over one document's data session
// (the record editor with its filter, sort, find and text-format commands),
// a menu bar that mirrors the editor's commands, and the Database Source
// command. When the session cannot serve records, a banner says why in
// place of the editor, and its button leads to Database Source. Any user
// may browse here; the commands that change the source check the right to
// set one up themselves.
#include "records/editor/infRecordEditorHost.h"
#include "records/frmRecords.h"

#include <functional>
#include <memory>

class QAction;
class QFrame;
class QMenuBar;
class QPushButton;
class clsDocument;
class clsZDOSession;
class jMessage;

class frmDBSetup : public frmRecords, private infRecordEditorHost {
    Q_OBJECT
public:
    explicit frmDBSetup(QWidget* parent = nullptr);

    // Binds the window to the document. showPreview shows the design beside
    // the record form, allowPrinting offers Print, allowDataManagement the
    // Database Source command; showWatchListSettings shows Watch List
    // Settings to a user allowed to set up the company.
    void initializeEditor(std::shared_ptr<clsDocument> document, bool showPreview, bool allowPrinting,
                          bool allowDataManagement, bool showWatchListSettings);
    // What Watch List Settings runs: true when new settings were taken,
    // after which the document's session holds the watch list's session.
    using WatchListSettingsCommand = std::function<bool(QWidget* owner, clsDocument& document)>;
    void setWatchListSettingsCommand(WatchListSettingsCommand command) { m_watchListSettings = std::move(command); }
    // Asked before each record action (jDBEditor's action numbers); none
    // allows every action.
    void setActionPermission(std::function<bool(int32_t)> allowed) { m_actionPermission = std::move(allowed); }
    // A new source was accepted through Database Source.
    bool isSourceChanged() const { return m_sourceChanged; }
    // A column format, the filter or the sort of the design changed here.
    bool isRecordViewChanged() const;
    // The records checked in the list are the design's print selection now,
    // and they are not the ones it held when the window opened.
    bool isPrintSelectionChanged() const { return m_printSelectionChanged; }

    QMenuBar* mnuBar = nullptr;
    QAction* mnuDataSource = nullptr;
    QAction* mnuTableSetup = nullptr;
    QAction* mnuCustomJoins = nullptr;
    QAction* mnuLinkedTable = nullptr;
    QAction* mnuPrint = nullptr;
    QAction* mnuPrintSeparator = nullptr;
    QAction* mnuClose = nullptr;
    QAction* mnuSingleRecordView = nullptr;
    QAction* mnuSpreadsheetView = nullptr;
    QAction* mnuFind = nullptr;
    QAction* mnuSelectFilter = nullptr;
    QAction* mnuCaptureImage = nullptr;
    QAction* mnuToolsSeparator = nullptr;
    QAction* mnuCustomizeLayout = nullptr;
    QAction* mnuFirst = nullptr;
    QAction* mnuPrevious = nullptr;
    QAction* mnuNext = nullptr;
    QAction* mnuLast = nullptr;
    QAction* mnuFindPrevious = nullptr;
    QAction* mnuFindNext = nullptr;
    QAction* mnuModifyRecord = nullptr;
    QAction* mnuDeleteRecords = nullptr;
    QAction* mnuNewRecord = nullptr;
    QAction* mnuSave = nullptr;
    QAction* mnuCancel = nullptr;
    QFrame* fraTableMessage = nullptr;
    jMessage* jMessage1 = nullptr;
    QPushButton* cmdDataSource = nullptr;
    QPushButton* cmdHelp = nullptr;
    QPushButton* cmdWatchListSettings = nullptr;

public slots:
    void cmdDataSource_Click();
    void cmdWatchListSettings_Click();
    void mnuTableSetup_Click();
    void mnuCustomJoins_Click();
    void mnuLinkedTable_Click();
    void cmdHelp_Click();
    // A picture captured (and edited) into a file the user names; no
    // record changes.
    void mnuCaptureImage_Click();

protected:
    // Closing keeps the checked records as the design's print selection.
    void done(int result) override;
    // Esc closes the window only while no record is being entered.
    void keyPressEvent(QKeyEvent* event) override;
    // Each activation puts the focus into the find box.
    bool event(QEvent* event) override;

private:
    // The editor's host: printing runs the document's Print dialog over
    // the records chosen here; nothing else is asked or logged (the window
    // belongs to no cardholder group).
    bool requestActionPermission(int32_t action) override { return !m_actionPermission || m_actionPermission(action); }
    void actionCompleted(int32_t, const QList<QVariant>&) override {}
    void logRecords(int32_t, const QList<QVariant>&) override {}
    bool removeRecordDependants(const QList<QVariant>&) override { return true; }
    bool printRecords(const QList<QVariant>& keys) override;

    void configureEditorUI();
    // The list checks the records of the design's print selection; closing
    // makes the records checked then its print selection, found by their
    // keys at their places in the records as they stand then (after the
    // window's additions, changes, deletions, filter and sort).
    void checkPrintSelection(clsZDOSession* session);
    void keepCheckedRecords();
    void openToFit();
    // Turned to the spreadsheet view (the first time), the window grows
    // within the screen's free area until the list beside the record form
    // has room for rows.
    void makeRoomForTheList();
    // The window's smallest size: its designed one, or what its rows need
    // where that is more (a language's longer captions, more buttons).
    void followLayoutMinimum();
    void showTableMessage(const QString& title, const QString& text);
    void enableRecordMenus(bool enable);
    // 0 the single-record view, 1 the spreadsheet view.
    void setRecordView(int32_t view);
    void refreshViewMenu();
    void tidyMenuSeparators();
    void reconfigureActionMenu(int32_t action);
    // The navigation, find and filter items from the editor's position,
    // count and filter.
    void refreshNavigationMenu();
    bool isBrowsing() const;

    std::shared_ptr<clsDocument> m_document;
    bool m_showPreview = true;
    bool m_allowPrinting = true;
    bool m_allowDataManagement = false;
    bool m_showWatchListSettings = false;
    WatchListSettingsCommand m_watchListSettings;
    std::function<bool(int32_t)> m_actionPermission;
    bool m_sourceChanged = false;
    bool m_openedToFit = false;
    int32_t m_shownView = -1;
    bool m_listFitted = false;
    bool m_viewChanged = false;
    // The source and table the list shows.
    QString m_boundSource;
    // The print selection's ranges when the window opened.
    QString m_openedPrintRanges;
    bool m_openedPrintRangesRead = false;
    bool m_printSelectionChanged = false;
};
