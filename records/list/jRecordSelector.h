#pragma once
// Browses and picks records of a keyed table: the record list a page at a
// time, the navigator over its pages and, when shown, the find box. The
// current record and the checked ones are named by key. Records cannot be
// changed through it; the record editor adds that around it.
#include "data/recordpages/clsKeyedTable.h"

#include <QWidget>
#include <memory>

class QComboBox;
class QLabel;
class QLineEdit;
class QTableView;
class clsCursorControl;
class clsRecordPageModel;
class jDBFind;
class jDBNavigator;

class jRecordSelector : public QWidget {
    Q_OBJECT
public:
    explicit jRecordSelector(QWidget* parent = nullptr);
    // Writes the records per page in force into the user's options.
    ~jRecordSelector() override;

    // The records-per-page choices of cboRecordsPerPage.
    static constexpr int32_t kPageSizes[] = {25, 50, 100, 250, 500, 1000};

    // Binds the selector to an open table (nullptr unbinds). Each page then
    // shows its records from the last to the first ("#" descending, as a
    // click on that header sorts), seen from the top; the first record
    // becomes current.
    void initializeRecordSelector(std::shared_ptr<clsKeyedTable> table, bool showCheckBoxes, bool showFindBox);
    // A preview of a file's rows rather than a list of records keeps the
    // rows in their order when it opens.
    void setOpensFromLastRecord(bool fromLast) { m_fromLast = fromLast; }
    clsKeyedTable* table() const { return m_table.get(); }
    clsRecordPageModel* listModel() const { return m_model; }

    QVariant currentKey() const { return m_currentKey; }
    // Makes the record current where it is on the list's page.
    void setCurrentKey(const QVariant& key);
    // Turns to the record's page and makes it current; false when it is gone.
    bool showRecordByKey(const QVariant& key);
    // direction 0 forward, 1 backward, from the current record.
    void findRecord(int32_t direction);
    // The first record whose column equals the value, bound as data.
    bool findMatchingRecord(const QString& column, const QString& value, bool display);
    // Re-reads the count and the page; the current record stays when it
    // is still there.
    void refreshRecordset();
    // The host shows the navigator and the find box in a row of its own
    // (the record editor's toolbar row); the selector shows the list alone.
    void placeTopRowElsewhere();
    // Picking records: the checked records are the picked ones and the
    // rows show them. With several allowed, a click (or Ctrl+click) on a
    // row picks or drops its record, Shift+click and Shift+Up/Down pick
    // every record from the last one clicked to that one (across pages),
    // and Space picks or drops the current record; with one allowed, a
    // click or a move of the current record picks it alone.
    // A click on the check-box column's header then picks every record,
    // or none when every record is picked.
    void setPickMode(bool allowMultipleSelection);
    bool isPickMode() const { return m_pick; }
    // The record editor's list: a click on a row's data checks or clears
    // its record (Shift+click checks every record from the last one
    // clicked) and makes it the current record, as the check box does.
    void setClickChecks(bool checks) { m_clickChecks = checks; }
    // Picks every record of the table (as its filter keeps them).
    void selectAll();

    jDBNavigator* jDBNavigator1 = nullptr;
    jDBFind* jDBFind1 = nullptr;
    QTableView* jRecordList1 = nullptr;
    // Below the list: the checked records as a range list of their places
    // ("2,5-9,12", typed and Enter to check them), the page's range text
    // ("101-200 of 523") and the records per page.
    QWidget* tlbSelectRecords = nullptr;
    QLineEdit* txtSelectedRecords = nullptr;
    QLabel* lblPageRange = nullptr;
    QComboBox* cboRecordsPerPage = nullptr;
    // The checked records' places in the list's order as a range list;
    // places are the records' numbers ("#"), whatever order the rows of
    // the page are shown in.
    QString selectionRangeText() const;
    // The places of these records as a range list ("3-5,8").
    QString rangeTextOf(const QList<QVariant>& keys) const;
    // Checks the records at the places of a range list (1-based); with one
    // record allowed only the first.
    void selectRangeList(const QString& text);
    // The list and its toolbar shown (the spreadsheet view) or not.
    void setListVisible(bool visible);
    // Chooses the records per page as the list's choice does; the record
    // in the top row stays in view.
    void setRecordsPerPage(int32_t records);
    // Widens a column to its heading (as a current row's headings are
    // drawn, in bold, with the sort arrow's room) and 170 twips more: a
    // column the user never sized shows its whole heading.
    void fitColumnToHeading(int section);

signals:
    void currentRecordChanged(const QVariant& key);
    // A click on a record's number ("#").
    void viewRecord(const QVariant& key);
    void selectionChanged();
    void matchFound(bool found, const QString& findText);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    // F3 finds the next match of the find box and Shift+F3 the previous
    // one, as its buttons' tips say (a window's own F3 comes first).
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    // The navigator and the find box share the top row: the find box, when
    // shown, takes the right third flush right, the navigator the rest less
    // a gap.
    void layoutTopRow();
    void showPage(int32_t pageIndex);
    // The picking of a click or key on a list row (0-based on the page).
    void pickRow(int32_t row, Qt::KeyboardModifiers modifiers);
    // The keys of the records from the anchor's place to the row's, in the
    // table's order.
    QList<QVariant> keysFromAnchorTo(int32_t row) const;

    void refreshSelectionText();
    void refreshPageRange();
    // The page the user asked for could not be read: says why, the rows
    // shown staying.
    void tellPageNotRead(const QString& why);

    std::shared_ptr<clsKeyedTable> m_table;
    clsRecordPageModel* m_model = nullptr;
    bool m_checkBoxes = true;
    QVariant m_currentKey;
    bool m_pick = false;
    bool m_clickChecks = false;
    bool m_fromLast = true;
    bool m_multiple = true;
    bool m_topRowElsewhere = false;
    // The first match of the running search, and what it looks for.
    QVariant m_findFirst;
    QString m_findText;
    int32_t m_findDirection = 0;
    // The record a Shift+click or Shift+arrow extends from.
    QVariant m_anchorKey;
    // The hand over a record's number, and the list's own pointer back.
    clsCursorControl* m_cursorControl = nullptr;
};
