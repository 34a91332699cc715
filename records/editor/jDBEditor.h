#pragma once
// The record editor: browses a keyed table a page at a time, finds records,
// and adds, changes, updates several, deletes and prints them. Every action
// works on record keys, so what the user checked is what changes, whatever
// another desk inserted or deleted in between. Rights and a read-only
// source are checked inside each action, whatever started it.
//
// Embedding: construct, then initializeDBEditor(table, rights, host). The
// host (may be null) is asked before and told after each action.
#include "data/attributes/clsZDOColumnAttributes.h"
#include "data/recordpages/clsKeyedTable.h"

#include <QHash>
#include <QWidget>
#include <memory>

class infFlexGrid;

class QAction;
class QFrame;
class QLabel;
class QToolButton;
class QMenu;
class QPushButton;
class QTableView;
class clsRecordPageModel;
class dOZFilterChoiceSelection;
class infRecordEditorHost;
class jDBFind;
class jDBNavigator;
class jDBView;
class jDocumentPreview;
class clsDocument;
class QSplitter;
class clsDropDownLists;
class jRecordData;
class jRecordSelector;
class clsZDORecordView;

class jDBEditor : public QWidget {
    Q_OBJECT
    // The footnote's text colour as the host form stores it (0x00BBGGRR);
    // red (255) unless the form says otherwise.
    Q_PROPERTY(int kvqFootnoteForeColor READ kvqFootnoteForeColor WRITE setKvqFootnoteForeColor)
public:
    enum RecordAction : int32_t { ActionAdd = 0, ActionModify = 1, ActionView = 2, ActionUpdateSelected = 3 };

    // What the user may do; nothing unless granted.
    struct Rights {
        bool allowAdd = false;
        bool allowModify = false;
        bool allowDelete = false;
        bool allowPrint = false;
        // The window the editor sits in prints records: without it the
        // editor offers no Print and shows no footnote (Database Setup
        // opened only to manage a table's records).
        bool allowPrinting = true;
    };

    explicit jDBEditor(QWidget* parent = nullptr);
    ~jDBEditor() override;
    // The user has finished resizing columns of the record list: each
    // changed width goes into the view's column attributes.
    void recordListColumnsResized();

    // Binds the editor to an open table; false (with the no-data footnote)
    // when it cannot be read.
    // The column attributes (of the session's record view) label, limit,
    // hide, lock and require the entries.
    bool initializeDBEditor(std::shared_ptr<clsKeyedTable> table, const Rights& rights, infRecordEditorHost* host,
                            const std::vector<clsZDOColumnAttributes>& attributes = {});
    clsKeyedTable* table() const { return m_table.get(); }
    clsRecordPageModel* listModel() const;

    int32_t getRecordAction() const { return m_action; }
    // The records an action applies to: the checked ones, else the current.
    QList<QVariant> getActionSelection() const;
    QVariant currentKey() const;
    void setCurrentKey(const QVariant& key);

    void executeAdd();
    void executeModify();
    bool confirmApplyChanges();
    bool executeSave();
    void executeCancel();
    void executeDelete();
    void executePrint();
    // Before the host closes: asks to save a pending entry; true to go on.
    bool executePendingAction();

    void moveToFirst();
    void moveToPrevious();
    void moveToNext();
    void moveToLast();
    // direction 0 forward, 1 backward, from the current record.
    void findRecord(int32_t direction);
    // The first record whose column equals the value (a swiped or typed
    // ID), compared by the database with the value bound; display makes it
    // the current record.
    bool findMatchingRecord(const QString& column, const QString& value, bool display);
    // Re-reads the count and the page (another desk may have changed it).
    void refreshRecordset();
    // The check-in mode: the editor shows the current record alone, its
    // form greyed, with no toolbar, no navigation and no list; whatever was
    // being entered is left (the action becomes View).
    void showForCheckIn(bool show);
    bool getShowForCheckIn() const { return m_forCheckIn; }

    // The record list's action menu (a right click on the list); none is
    // shown when the user may neither add, delete nor print.
    QMenu* mnuAction = nullptr;
    QAction* mnuAddNewRecord = nullptr;
    QAction* mnuDeleteRecords = nullptr;
    QAction* mnuPrint = nullptr;
    QAction* mnuAddNewRecordSeparator = nullptr;
    // Sets the action menu's items for the rights and the records checked;
    // false when it offers nothing.
    bool prepareActionMenu();
    QPushButton* cmdAdd = nullptr;
    QPushButton* cmdModify = nullptr;
    QPushButton* cmdDelete = nullptr;
    QPushButton* cmdPrint = nullptr;
    QPushButton* cmdSave = nullptr;
    QPushButton* cmdCancel = nullptr;
    // The form's tab order; shown while a record view is set.
    QPushButton* cmdTabOrder = nullptr;
    // The form's layout; shown while a record view is set.
    QPushButton* cmdCustomizeLayout = nullptr;
    QLabel* lblToolbarMessage = nullptr;
    // The filter button; its host shows it with the command it filters.
    dOZFilterChoiceSelection* dOZFilterChoiceSelection1 = nullptr;
    jRecordSelector* jRecordSelector1 = nullptr;
    // The selector's own children.
    jDBNavigator* jDBNavigator1 = nullptr;
    jDBFind* jDBFind1 = nullptr;
    QTableView* jRecordList1 = nullptr;
    jRecordData* jRecordData1 = nullptr;
    // The toolbar row: the browsing buttons' frame and the entry's.
    QFrame* fraToolbar = nullptr;
    QFrame* fraModifyButtons = nullptr;
    QFrame* fraSaveButtons = nullptr;
    // The footnote: why no record shows, or that the source is read-only.
    // cmdToggle collapses it to its line and expands it again.
    QFrame* fraSeparator = nullptr;
    QToolButton* cmdToggle = nullptr;
    QFrame* fraFootnote = nullptr;
    QLabel* lblFootnote = nullptr;
    int kvqFootnoteForeColor() const { return m_footnoteColour; }
    void setKvqFootnoteForeColor(int32_t colour);
    bool isFootnoteShown() const;
    bool isFootnoteExpanded() const;
    // What the buttons offer: New, Edit and Delete by the rights on a source
    // that can be written, Print by the right and a host that prints; Edit
    // and Delete act on the records chosen.
    bool getAddButtonVisibility() const;
    bool getModifyButtonVisibility() const;
    bool getModifyButtonOperability() const;
    bool getDeleteButtonVisibility() const;
    bool getDeleteButtonOperability() const;
    bool getPrintButtonVisibility() const;
    // Switches between the form alone and the grid with the form.
    jDBView* jDBView1 = nullptr;
    // The design the records print on, shown in place of the records when
    // there is none to show (an empty table, a filter that keeps nothing).
    QWidget* fraPreview = nullptr;
    jDocumentPreview* jDocumentPreview1 = nullptr;
    void setDocument(const std::shared_ptr<clsDocument>& document);
    // The design Customize Layout previews when no document is set (the
    // record editor of Database Setup, which shows no design in place of
    // its records).
    void setLayoutDocument(const std::shared_ptr<clsDocument>& document);

    // Picture columns show their pictures in the grid (off by default).
    void setShowListPictures(bool show);
    // How pictures are written into binary columns: the data source's
    // "Store Images As" (0 bitmap, 1 bitmap in an Access OLE object,
    // 2 JPEG; any other: as they are).
    void setImageFormat(int32_t format) { m_imageFormat = format; }
    int32_t getImageFormat() const { return m_imageFormat; }
    // 0 the single record view (the form), 1 the spreadsheet view.
    void setRecordViewMode(int32_t recordView);
    int32_t getRecordViewMode() const { return m_recordViewMode; }
    // Keeps the view shown in the logged-in user's database options, which
    // the program saves with the user's preferences; nothing without a user.
    void savePreferences() const;
    // How much larger the editor must be for its form to show whole in the
    // view it shows; beside the grid the form pane takes the height the
    // user gave it, else the height its fields and the card's preview need,
    // and the grid keeps its share of the room.
    QSize formShortfall() const;
    // How much taller the editor must be for the grid of the spreadsheet
    // view to have room for the rows beside the form pane; 0 where it has,
    // or where the editor does not show its grid.
    int listShortfall(int rows) const;
    // How much taller than its smallest the form pane beside the grid must
    // be for the form to show whole (its fields and the card's preview).
    int formPaneMinimumShortfall() const;
    // The form pane takes its height again, as when the editor was shown
    // (after its host grew to show the form whole).
    void refitFormPane() { applyFormPaneHeight(); }

    // The record view whose column formats the grid header's pop-up menu
    // edits (the design's own, in the card program's Database Setup); none
    // offers no format command.
    void setRecordView(clsZDORecordView* view);
    // Opens the field format dialog of a column; true when it was changed.
    bool showColumnFormat(const QString& columnName);
    // Opens the Tab Order dialog on the record view; true when OK set it.
    bool showTabOrder();
    // Opens Customize Layout on the record view; true when OK kept it.
    bool showRecordViewCustomizationDialog();
    // Customize Layout on a record view the host keeps (and stores) itself,
    // for this editor's table and current record; true when OK kept it.
    bool customizeLayout(clsZDORecordView* view);
    // Without a record view of its own, the form still places its fields
    // as this view's layout says; set before initializeDBEditor. A preview
    // at a stored place keeps its fitted bounds in it.
    void setFormLayout(clsZDORecordView* view) { m_layoutView = view; }
    bool isRecordViewChanged() const { return m_viewChanged; }
    // At least 9180 by 3630 twips, and what its rows need.
    QSize minimumSizeHint() const override;

signals:
    void recordActionChanged(int32_t action);
    // Its buttons or its record view were set again: a host's menus that
    // mirror them follow.
    void stateChanged();
    void matchFound(bool found);

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    // The record form's share of the height beside the grid, kept for the
    // user in the program's settings file.
    void applyFormPaneHeight();
    void layoutFootnote();
    bool isWritable() const;
    void showActionMenu(const QPoint& globalPosition);
    void refreshUI();
    // What only browsing shows: the navigator, the find box, the filter
    // choice, the view switch and the list.
    void refreshBrowseControls();
    void showCurrentInPanel();
    // The design draws from a recordset of its own: after a write it reads
    // the table again, so its previews show what was just stored.
    void requeryDesignRecords();
    // A refused action shows why; true when it may go on. The host is asked
    // when the action is carried out (save, delete), not when an entry opens.
    bool allowed(bool right, int32_t hostAction, bool askHost = true);
    void showDataError(const QString& text);
    // The table's last failure, in the user's words.
    void showTableError();
    QString rangeText(const QList<QVariant>& keys) const;
    // The footnote while browsing: why no record shows, or that the source
    // is read-only; empty otherwise.
    QString browseFootnote();
    // Why the table cannot be shown at all.
    QString noDataFootnote() const;

    std::shared_ptr<clsKeyedTable> m_table;
    infRecordEditorHost* m_host = nullptr;
    // Shows the view's column order, captions, hidden columns and widths.
    void applyRecordView();
    // The form again from the record view's attributes (order, formats).
    void rebuildForm();
    QString columnOfSection(int section) const;

    QStringList pictureColumns() const;
    // The pictures among the values to write, in the chosen image format.
    void storePicturesAsChosen(QHash<QString, QVariant>& values) const;
    // The table's data types by column name, read once per table: the form
    // gives a date item to a date column the record view does not describe.
    const QHash<QString, int32_t>& columnTypes();
    QHash<QString, int32_t> m_columnTypes;
    bool m_columnTypesRead = false;

    clsZDORecordView* m_view = nullptr;
    QSplitter* m_split = nullptr;
    int m_formPaneHeight = 0;
    int32_t m_footnoteColour = 255;
    bool m_paneApplied = false;
    // The form pane's height beside the grid in a split of that height.
    int formPaneHeightIn(int total) const;
    std::shared_ptr<clsDocument> m_document;
    std::shared_ptr<clsDocument> m_layoutDocument;
    clsZDORecordView* m_layoutView = nullptr;
    bool usesStoredPlaces() const;
    void buildForm();
    bool m_viewChanged = false;
    int32_t m_recordViewMode = 1;
    int32_t m_imageFormat = 2;
    int32_t m_gridPageSize = 50;
    // Shared with the record form and its items.
    std::shared_ptr<const std::vector<clsZDOColumnAttributes>> m_attributes;
    // The record view's value lists, shared with the form.
    std::shared_ptr<clsDropDownLists> m_lists;
    bool m_applyingView = false;
    // Tells the editor when the user has finished resizing a column of the
    // record list; the widths then go into the view's attributes.
    std::unique_ptr<infFlexGrid> m_listColumns;
    Rights m_rights;
    int32_t m_action = ActionView;
    bool m_forCheckIn = false;
    // The records an update of several applies to, fixed when it started.
    QList<QVariant> m_updateKeys;
    // The record as the panel last showed it: what a change is saved over.
    clsKeyedTable::Row m_shownRow;
};
